/*
 * Passes a tile's requests on to the request flow and the nested-flow guard.
 */
#include "requesttilehost.h"

#include "nestedflow.h"
#include "operationrequest.h"

void RequestTileHost::retestDrive(const std::string& driveName, OperationCode code, ThemeType theme, QWidget* tile)
{
    OperationRequest::retest(driveName, code, theme, tile);
}

void RequestTileHost::runNested(const std::function<void()>& run)
{
    // Has to be a named local, so that it lives until run() has returned or thrown.
    NestedFlow::Guard nested;
    run();
}
