#pragma once
// What a tile asks of the page that shows it: the request flow of a Retest (support check, notice
// or the operation's dialog, the operations manager) and the nested run of a box of its own, so
// that a rebuild meanwhile keeps the tile alive until the box has returned. The page gives each
// tile its host; a tile shown on its own has none and starts no Retest.
#include "drevconfig.h"
#include "utils/constants.h"

#include <functional>
#include <string>

class QWidget;

class TileHost
{
  public:
    // A Retest of `code` on `driveName` alone; the dialogs in `theme`, parented to `tile`.
    virtual void retestDrive(const std::string& driveName, OperationCode code, ThemeType theme, QWidget* tile) = 0;
    // Runs `run` (a box's exec) as a nested flow of the page.
    virtual void runNested(const std::function<void()>& run) = 0;

  protected:
    TileHost() = default;
    ~TileHost() = default;
    TileHost(const TileHost&) = default;
    TileHost& operator=(const TileHost&) = default;
};
