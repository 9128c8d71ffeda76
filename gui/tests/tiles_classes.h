/*
 * Lets one test body run over all eight tile widgets, with a TileClass value standing for the
 * widget class in test tables. Small stateless functions turn that value into what a test needs:
 * predicates sort it by page, theme and drive kind, and make_Tile builds the matching widget on a
 * record that model_Record has fetched from the GUI model. Once the widget exists, tile_Frame
 * finds its frame from the base pointer alone. Some functions depend on the order of the
 * enumerators.
 */
#pragma once
// The eight tile classes for table-driven tile tests: which page, theme and drive kind each is
// for, its tile frame's name, and a factory over the GUI model's shared records.
#include "tiles/gadvancehdddiskw.h"
#include "tiles/gadvancessddiskw.h"
#include "tiles/ghealthhdddiskw.h"
#include "tiles/ghealthssddiskw.h"
#include "tiles/oadvancehdddiskw.h"
#include "tiles/oadvancessddiskw.h"
#include "tiles/ohealthhdddiskw.h"
#include "tiles/ohealthssddiskw.h"

#include "uimodel.h"

#include <QFrame>
#include <QMetaType>
#include <QVector>

#include <string>

// The order matters: the four Health classes come first for is_Health, and tile_Class_Name uses
// the value as an array index.
enum class TileClass
{
    GHealthHdd,
    GHealthSsd,
    OHealthHdd,
    OHealthSsd,
    GAdvanceHdd,
    GAdvanceSsd,
    OAdvanceHdd,
    OAdvanceSsd,
};
Q_DECLARE_METATYPE(TileClass)

inline QVector<TileClass> all_Tile_Classes()
{
    return {TileClass::GHealthHdd,  TileClass::GHealthSsd,  TileClass::OHealthHdd,  TileClass::OHealthSsd,
            TileClass::GAdvanceHdd, TileClass::GAdvanceSsd, TileClass::OAdvanceHdd, TileClass::OAdvanceSsd};
}

inline bool is_Health(TileClass tile)
{
    return tile <= TileClass::OHealthSsd;
}

inline bool is_Ssd_Tile(TileClass tile)
{
    return tile == TileClass::GHealthSsd || tile == TileClass::OHealthSsd || tile == TileClass::GAdvanceSsd ||
           tile == TileClass::OAdvanceSsd;
}

inline bool is_Orange(TileClass tile)
{
    return tile == TileClass::OHealthHdd || tile == TileClass::OHealthSsd || tile == TileClass::OAdvanceHdd ||
           tile == TileClass::OAdvanceSsd;
}

inline const char* tile_Class_Name(TileClass tile)
{
    static const char* const names[] = {"GHealthHddDiskW",  "GHealthSsdDiskW",  "OHealthHddDiskW",
                                        "OHealthSsdDiskW",  "GAdvanceHddDiskW", "GAdvanceSsdDiskW",
                                        "OAdvanceHddDiskW", "OAdvanceSsdDiskW"};
    // OHealthHdd has the value 2 and so picks the third name; a new enumerator needs its name at
    // the same position.
    return names[static_cast<int>(tile)];
}

inline QString tile_Frame_Name(TileClass tile)
{
    return is_Ssd_Tile(tile) ? QStringLiteral("ssdWF") : QStringLiteral("hddWF");
}

// With no parent given, the caller owns the returned widget.
inline DiskWidgetBase* make_Tile(TileClass tile, const std::string& drive, QSharedPointer<UIModelInformation> record,
                                 QWidget* parent = nullptr)
{
    switch (tile)
    {
    case TileClass::GHealthHdd:
        return new GHealthHddDiskW(drive, record, parent);
    case TileClass::GHealthSsd:
        return new GHealthSsdDiskW(drive, record, parent);
    case TileClass::OHealthHdd:
        return new OHealthHddDiskW(drive, record, parent);
    case TileClass::OHealthSsd:
        return new OHealthSsdDiskW(drive, record, parent);
    case TileClass::GAdvanceHdd:
        return new GAdvanceHddDiskW(drive, record, parent);
    case TileClass::GAdvanceSsd:
        return new GAdvanceSsdDiskW(drive, record, parent);
    case TileClass::OAdvanceHdd:
        return new OAdvanceHddDiskW(drive, record, parent);
    case TileClass::OAdvanceSsd:
        return new OAdvanceSsdDiskW(drive, record, parent);
    }
    // Reached only by a value that is not one of the enumerators.
    return nullptr;
}

inline QFrame* tile_Frame(const DiskWidgetBase* tile)
{
    // The base pointer does not tell the drive kind, so both names are tried; null means neither
    // frame was found.
    QFrame* frame = tile->findChild<QFrame*>(QStringLiteral("hddWF"));
    return frame != nullptr ? frame : tile->findChild<QFrame*>(QStringLiteral("ssdWF"));
}

// The GUI model's own shared record of a drive, as the pages hand it to a tile.
inline QSharedPointer<UIModelInformation> model_Record(const std::string& drive)
{
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    const auto found = records.find(drive);
    // The returned pointer shares ownership, so the record outlives the local map; an unknown
    // drive gives a null pointer.
    return found == records.end() ? QSharedPointer<UIModelInformation>() : found->second;
}
