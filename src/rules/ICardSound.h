#pragma once
// The sound effects a card plays itself.

namespace tripeaks {

class ICardSound {
public:
    virtual ~ICardSound() = default;
    // The error effect of a refused play (silent when sound is switched off).
    virtual void PlayError() = 0;
};

}  // namespace tripeaks
