#pragma once
// Serves the game core its deals from the deal library: the library loads as a routine
// hosted by the scene controller when the game core asks for it at start-up.

#include <filesystem>

#include "rules/IGameDeals.h"

namespace engine {
class Object;
}

namespace tripeaks {

class Board;

class BoardDeals final : public IGameDeals {
public:
    // Over `board`, loading from `streamingAssets` in routines ended with `host`.
    BoardDeals(Board& board, const engine::Object& host, std::filesystem::path streamingAssets)
        : board(board), host(host), streamingAssets(std::move(streamingAssets)) {}

    void Init() override;
    Deal GetWinBoard(int layout) override;
    Deal GetNewWinBoard(int layout) override;
    Deal GetRandomBoard() override;

private:
    Board& board;
    const engine::Object& host;
    std::filesystem::path streamingAssets;
};

}  // namespace tripeaks
