/*
 * Plays the error effect through AndroidAutio, asking for its id at each call.
 */
#include "flow/CardSound.h"

#include "presentation/AndroidAutio.h"

namespace tripeaks {

void CardSound::PlayError() { AndroidAutio::Play(AndroidAutio::ErrorID()); }

}  // namespace tripeaks
