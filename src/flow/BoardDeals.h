#pragma once
// Serves the game core its deals from the deal library: the library loads as a routine
// hosted by the scene controller when the game core asks for it at start-up.

#include <filesystem>

#include "engine/content/AssetFiles.h"
#include "rules/IGameDeals.h"

namespace engine {
class FileRequestQueue;
class Object;
}  // namespace engine

namespace tripeaks {

class Board;

class BoardDeals final : public IGameDeals {
public:
    // Over `board`, loading from `streamingAssets` through `files` in routines ended
    // with `host` (all must outlive this).
    BoardDeals(Board& board, const engine::Object& host, engine::FileRequestQueue& files,
               std::filesystem::path streamingAssets)
        : board(board), host(host), files(files), assets(std::move(streamingAssets)) {}

    void Init() override;
    Deal GetWinBoard(int layout) override;
    Deal GetNewWinBoard(int layout) override;
    Deal GetRandomBoard() override;

private:
    Board& board;
    const engine::Object& host;
    engine::FileRequestQueue& files;
    // Kept here: the loading routine reads through it.
    engine::AssetFiles assets;
};

}  // namespace tripeaks
