#include "data/Version_3.h"

#include "data/IDataReports.h"
#include "data/MyString.h"
#include "engine/prefs/PrefStore.h"

#include <array>
#include <random>
#include <string>

namespace tripeaks {

namespace {

constexpr std::array<std::string_view, 4> kStringGroups = {"A", "S", "A_old", "S_old"};

}  // namespace

void Version_3::FirstIn() {
    Version_2::FirstIn();
    std::string_view group = std::uniform_int_distribution<int>(0, 1)(Random()) == 1 ? "A" : "S";
    Store().SetString(MyString::LAYOUT_STATEGY, group);
    Reports().ExperimentLayoutStategy(group);
}

void Version_3::UpdateData(int /*version*/) {
    engine::PrefStore& store = Store();
    if (!store.HasKey(MyString::LAYOUT_STATEGY)) return;
    // A group already in the string form (met only when the history was lost) is
    // kept: converting it as an int would read 0 and delete it.
    std::string text = store.GetString(MyString::LAYOUT_STATEGY, "\n");
    for (std::string_view group : kStringGroups)
        if (text == group) return;
    int oldGroup = store.GetInt(MyString::LAYOUT_STATEGY, 0);
    store.DeleteKey(MyString::LAYOUT_STATEGY);
    if (oldGroup == 2) store.SetString(MyString::LAYOUT_STATEGY, "A_old");
    else if (oldGroup == 1) store.SetString(MyString::LAYOUT_STATEGY, "S_old");
}

}  // namespace tripeaks
