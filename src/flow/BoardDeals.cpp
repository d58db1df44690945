/*
 * Forwards each deal request unchanged to the deal library's board; Init first hands it the
 * engine's routines, the host, the file queue and the assets.
 */
#include "flow/BoardDeals.h"

#include "deals/Board.h"
#include "engine/runtime/Engine.h"

namespace tripeaks {

void BoardDeals::Init() { board.Init(engine::Engine::Instance().Routines(), host, files, assets); }

IGameDeals::Deal BoardDeals::GetWinBoard(int layout) { return board.GetWinBoard(layout); }

IGameDeals::Deal BoardDeals::GetNewWinBoard(int layout) { return board.GetNewWinBoard(layout); }

IGameDeals::Deal BoardDeals::GetRandomBoard() { return board.GetRandomBoard(); }

}  // namespace tripeaks
