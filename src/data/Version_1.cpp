#include "data/Version_1.h"

namespace tripeaks {

void Version_1::UpdateData(int /*version*/) {}

}  // namespace tripeaks
