#pragma once

namespace tripeaks {

// How a placed element follows the layout's scale: not at all, by its scale, or by its
// size (position always follows except for NotScale).
enum class ChangeType { NotScale = 0, ForScale = 1, ForSize = 2 };

}  // namespace tripeaks
