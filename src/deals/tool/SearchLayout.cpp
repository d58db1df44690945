/*
 * Flattens the parent and child lists of a HeapLayout into bit masks and fixed arrays, so a search
 * can test whether a position is uncovered with a single AND.
 */
#include "deals/tool/SearchLayout.h"

#include <cassert>

#include "rules/HeapLayout.h"

namespace tripeaks::Pelorin::Tool {

SearchLayout SearchLayout::Build(int layoutIndex) {
    SearchLayout layout;
    const auto heap = HeapLayout::Create(layoutIndex);
    if (!heap) return layout;
    layout.count = heap->Count();
    // Shifting a 32-bit value by 32 is undefined, hence the separate case. A count of 4 gives
    // binary 1111.
    layout.allMask = layout.count >= 32 ? ~0u : (1u << layout.count) - 1;
    for (int p = 0; p < layout.count; ++p) {
        for (int q : heap->GetParents(p)) layout.parentsMask[p] |= 1u << q;
        const auto& childs = heap->GetChilds(p);
        // The row in `childs` has room for kMaxChilds entries only.
        assert(childs.size() <= kMaxChilds);
        layout.childCount[p] = static_cast<std::int8_t>(childs.size());
        for (std::size_t k = 0; k < childs.size(); ++k)
            layout.childs[p][k] = static_cast<std::int8_t>(childs[k]);
    }
    return layout;
}

std::array<SearchLayout, 4> SearchLayout::BuildAll() {
    return {Build(0), Build(1), Build(2), Build(3)};
}

}  // namespace tripeaks::Pelorin::Tool
