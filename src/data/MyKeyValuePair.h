#pragma once
// One entry of a stored map: serialised as the JSON object {"key": ..., "value": ...}.

namespace tripeaks {

template <class K, class V>
struct MyKeyValuePair {
    K key{};
    V value{};
};

}  // namespace tripeaks
