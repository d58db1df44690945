#pragma once
// The cards' own sound (the error of a refused play) on the sound-effect pool.

#include "rules/ICardSound.h"

namespace tripeaks {

class CardSound final : public ICardSound {
public:
    void PlayError() override;
};

}  // namespace tripeaks
