/*
 * Chooses one of eight tile classes from three two-way choices (page, theme and drive kind) and
 * builds it with the caller's drive name, record and parent.
 */
#include "pagetiles.h"

#include "tiles/diskwidgetbase.h"
#include "tiles/gadvancehdddiskw.h"
#include "tiles/gadvancessddiskw.h"
#include "tiles/ghealthhdddiskw.h"
#include "tiles/ghealthssddiskw.h"
#include "tiles/oadvancehdddiskw.h"
#include "tiles/oadvancessddiskw.h"
#include "tiles/ohealthhdddiskw.h"
#include "tiles/ohealthssddiskw.h"

namespace
{
// Returns the base pointer so that both arms of each ?: below have the same type; two bare new
// expressions of sibling classes would not compile there. Each Tile must therefore derive from
// DiskWidgetBase.
template <typename Tile>
DiskWidgetBase* make_Tile(const std::string& driveName, const QSharedPointer<UIModelInformation>& record,
                          QWidget* parent)
{
    return new Tile(driveName, record, parent);
}
} // namespace

DiskWidgetBase* create_Page_Tile(ThemeType theme, bool healthPage, bool ssd, const std::string& driveName,
                                 const QSharedPointer<UIModelInformation>& record, QWidget* parent)
{
    // A theme added later gets the orange classes unless it is handled here.
    const bool green = theme == THEME_GREEN;
    if (healthPage)
    {
        if (green)
            return ssd ? make_Tile<GHealthSsdDiskW>(driveName, record, parent)
                       : make_Tile<GHealthHddDiskW>(driveName, record, parent);
        return ssd ? make_Tile<OHealthSsdDiskW>(driveName, record, parent)
                   : make_Tile<OHealthHddDiskW>(driveName, record, parent);
    }
    if (green)
        return ssd ? make_Tile<GAdvanceSsdDiskW>(driveName, record, parent)
                   : make_Tile<GAdvanceHddDiskW>(driveName, record, parent);
    return ssd ? make_Tile<OAdvanceSsdDiskW>(driveName, record, parent)
               : make_Tile<OAdvanceHddDiskW>(driveName, record, parent);
}
