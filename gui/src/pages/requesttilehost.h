#pragma once
// The host the operation pages give their tiles: a Retest goes through the pages' request flow,
// a tile's own box runs as a guarded nested flow (old tiles retired meanwhile go only after it).
#include "tiles/tilehost.h"

class RequestTileHost final : public TileHost
{
  public:
    void retestDrive(const std::string& driveName, OperationCode code, ThemeType theme, QWidget* tile) override;
    void runNested(const std::function<void()>& run) override;
};
