// The drive-details forms against their tables: object names, classes, parents, sizes, fonts,
// sheets and texts of the dialog in both themes and of every page.
#include "device_records.h"
#include "form_checker.h"
#include "gui_test_main.h"
#include "guistyles.h"

#include "details/gdetaild.h"
#include "details/nvmedetailw.h"
#include "details/nvmeinterfacew.h"
#include "details/nvmesmartw.h"
#include "details/odetaild.h"
#include "details/sashdddetailw.h"
#include "details/sashddinterfacew.h"
#include "details/sashddpowerw.h"
#include "details/sashddsecurityw.h"
#include "details/sasssddetailw.h"
#include "details/sasssdinterfacew.h"
#include "details/sasssdpowerw.h"
#include "details/sasssdsecurityw.h"
#include "details/satahdddetailw.h"
#include "details/satahddinterfacew.h"
#include "details/satahddpowerw.h"
#include "details/satahddsecurityw.h"
#include "details/satahddsmartw.h"
#include "details/satassddetailw.h"
#include "details/satassdinterfacew.h"
#include "details/satassdpowerw.h"
#include "details/satassdsecurityw.h"
#include "details/satassdsmartw.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
// Sets only the name, class and parent; the other fields keep FormRow's defaults until a caller
// assigns them.
FormRow form_Row(const QString& name, const QString& className = {}, const QString& parent = {})
{
    FormRow row;
    row.objectName = name;
    row.className = className;
    row.parent = parent;
    return row;
}

// CAPTION, VALUE, SCROLL, TRANSPARENT and SEPARATOR are read from shared style constants, so
// editing such a constant moves the expectation with it. PLAIN and WHITE are spelled out here and
// do not follow.
const QString CAPTION = QString::fromUtf8(DETAIL_CAPTION_STYLE);
const QString VALUE = QString::fromUtf8(DETAIL_VALUE_STYLE);
const QString PLAIN = QStringLiteral("color: rgb(0,0,0);");
const QString SCROLL = QString::fromUtf8(DETAIL_SCROLL_BAR_STYLE);
const QString TRANSPARENT = QString::fromUtf8(TRANSPARENT_PAGE_STYLE);
const QString SEPARATOR = QString::fromUtf8(SEPARATOR_LINE_STYLE);
const QString WHITE = QStringLiteral("color: rgb(255, 255, 255);");

// Leaving out the text keeps it nullopt, which is not the same as passing QString(). Value labels
// filled from the record mostly leave it out, while statusVAL in dialog_Table() is given an empty
// string.
FormRow label_Row(const QString& name, const QString& parent, const QString& family, int pt, int weight,
                  const QString& style, const std::optional<QString>& text = std::nullopt)
{
    FormRow row = form_Row(name, "QLabel", parent);
    row.fontFamily = family;
    row.pointSize = pt;
    row.weight = weight;
    row.styleSheet = style;
    row.text = text;
    return row;
}

// The row names no class or parent because the page is the root of its form: maker() builds it
// with a null parent. "Form" is the window title Qt Designer gives a new widget.
FormRow page_Row(const QString& name, QSize size, const std::optional<QString>& style)
{
    FormRow row = form_Row(name);
    row.size = size;
    row.styleSheet = style;
    row.text = QStringLiteral("Form");
    return row;
}

// The contents' design geometry is listed with each page, but a scroll area lays its contents out
// as soon as the page gets its size, so it is not compared.
FormRow scroll_Rows(FormTable& table, const QString& page, const QString& contents, QRect /*designGeometry*/,
                    const QString& scrollStyle = SCROLL)
{
    FormRow scroll = form_Row("scrollArea", "QScrollArea", page);
    scroll.styleSheet = scrollStyle;
    table << scroll;
    // QScrollArea keeps its contents inside an internal viewport widget with this object name, so
    // the viewport is the expected parent and not the scroll area itself.
    FormRow inner = form_Row(contents, "QWidget", "qt_scrollarea_viewport");
    table << inner;
    // Returned so that the caller can use its object name as the parent of the labels it adds
    // next.
    return inner;
}

// One line of a label page: the caption's object name, its text and the value's object name. The
// struct holds plain pointers and owns nothing, so the strings must outlive the rows; most are
// literals, and interface_Rows() keeps its composed ones in static storage.
struct Caption
{
    const char* caption;
    const char* captionText;
    const char* value; // nullptr: a heading
};

// Caption and value pairs of a label page as one font and style set gives them.
void add_Label_Rows(FormTable& table, const QString& parent, const QVector<Caption>& rows, const QString& family,
                    int pt, const QString& headingFamily, int headingPt, int headingWeight, const QString& captionStyle,
                    const QString& valueStyle, const QString& headingStyle)
{
    for (const Caption& row : rows)
    {
        // A heading takes its own font and sheet and yields a single row, while any other entry
        // yields two, caption and value. The nullptr must be caught here, before it is used as an
        // object name.
        if (row.value == nullptr)
        {
            table << label_Row(row.caption, parent, headingFamily, headingPt, headingWeight, headingStyle,
                               QString::fromLatin1(row.captionText));
            continue;
        }
        table << label_Row(row.caption, parent, family, pt, -1, captionStyle, QString::fromLatin1(row.captionText));
        // No text is stated for the value, since it comes from the drive's record; a page with a
        // fixed value sets it on the row afterwards.
        table << label_Row(row.value, parent, family, pt, -1, valueStyle);
    }
}

// The identity rows come in blocks that a page joins as it needs. Both hard disk pages use the top
// and geometry blocks, the SAS and SATA SSD pages add DRIVER, and the NVMe page takes the top
// block and DRIVER without the geometry.
const QVector<Caption> IDENTITY_TOP = {
    {"assetTXT", "Details", nullptr},
    {"driveDescriptionTXT", "Drive Description", "driveDescriptionVAL"},
    {"serialNumberTXT", "Serial Number", "serialNumberVAL"},
    {"modelNumberTXT", "Model Number", "modelNumberVAL"},
    {"formFactorTXT", "Form Factor", "formFactorVAL"},
    {"firmwareVersionTXT", "Firmware Version", "firmwareVersionVAL"},
    {"wwnTXT", "WWN", "wwnVAL"},
    {"usedSpaceTXT", "Used Space", "usedSpaceVAL"},
    {"freeSpaceTXT", "Free Space", "freeSpaceVAL"},
};
const QVector<Caption> IDENTITY_GEOMETRY = {
    {"logicalSectorSizeL", "Logical Sector Size (B)", "logicalSectorSizeVal"},
    {"physicalSectorSizeL", "Physical Sector Size (B)", "physicalSectorSizeVal"},
    {"maxLBAL", "Max LBA", "maxLBAVal"},
    {"nativeMaxLBAL", "Native Max LBA", "nativeMaxLBAVal"},
};
const QVector<Caption> DRIVER = {
    {"Version", "Version", nullptr},
    {"driverNameTXT", "Driver Name", "driverNameVAL"},
    {"releaseDateTXT", "Release Date", "releaseDateVAL"},
    {"driverVersionTXT", "Driver Version", "driverVersionVAL"},
};

// Goes with the DRIVER block: the three detail pages that list those rows also have this line.
// pageStructure() checks where it stands in the SATA SSD grid.
FormRow separator_Row(const QString& parent)
{
    FormRow line = form_Row("line", "QFrame", parent);
    line.styleSheet = SEPARATOR;
    return line;
}

QVector<Caption> interface_Rows(bool sas, bool ssd)
{
    const char* bus = sas ? "SAS" : "SATA";
    // Caption stores raw pointers, so the composed texts need storage that outlives this call.
    // Each call overwrites all three, so the rows of one call must be turned into form rows, which
    // copies the texts into QStrings, before the next call. With sas false, texts[1] becomes
    // "Negotiated SATA Interface Speed".
    static QByteArray texts[3];
    texts[0] = QByteArray(bus) + " Interface Speeds Supported";
    texts[1] = QByteArray("Negotiated ") + bus + " Interface Speed";
    texts[2] = QByteArray(bus) + " Link Power State";
    // The version row's object names do not follow the bus alone. The SAS SSD form calls its
    // caption supportedATAVersionTXT although it reads "SAS Version Supported" and its value is
    // supportedSASVersionVAL; only the SAS hard disk form calls the caption
    // supportedSASVersionTXT.
    QVector<Caption> rows = {
        {"DetailLabel", "Details", nullptr},
        {"interfaceTypeTXT", "Interface Type", "interfaceTypeVAL"},
        {"ncqTXT", "NCQ", "ncqVAL"},
        {"supportedSpeedTXT", texts[0].constData(), "supportedSpeedVAL"},
        {sas && !ssd ? "supportedSASVersionTXT" : "supportedATAVersionTXT",
         sas ? "SAS Version Supported" : "ATA Version Supported",
         sas ? "supportedSASVersionVAL" : "supportedATAVersionVAL"},
        {"negotiatedSpeedTXT", texts[1].constData(), "negotiatedSpeedVAL"},
    };
    // Only the SSD forms have this row; pageStructure() checks separately that powerStateVAL is
    // absent from the SAS hard disk page.
    if (ssd)
        rows.append({"powerStateTXT", texts[2].constData(), "powerStateVAL"});
    return rows;
}

// A hard disk gets 5 entries, 2 of them headings, which add_Label_Rows() turns into 8 form rows.
// An SSD gets 10 entries with 3 headings, which makes 17.
QVector<Caption> power_Rows(bool ssd)
{
    QVector<Caption> rows = {{"detailsTXT", "Details", nullptr}};
    if (ssd)
        rows.append({"powerStateTXT", "Power State", "powerStateVAL"});
    rows.append({"powerOnHoursTXT", "Power On Hours", "powerOnHoursVAL"});
    // Object names and texts cross here: detailsTXT_2 is the heading "Capabilities", while
    // capabilitiesTXT, present on SSDs only, is the heading "State". The weight adjustments in
    // page_Forms() go by the object names.
    rows.append({"detailsTXT_2", "Capabilities", nullptr});
    rows.append({"apmSupportedTXT", "APM Supported", "apmSupportedVAL"});
    rows.append({"puisSupportedTXT", "PUIS Supported", "puisSupportedVAL"});
    if (ssd)
    {
        rows.append({"capabilitiesTXT", "State", nullptr});
        rows.append({"apmStateTXT", "APM State", "apmStateVAL"});
        rows.append({"apmLevelTXT", "APM Level", "apmLevelVAL"});
        rows.append({"puisStateTXT", "PUIS State", "puisStateVAL"});
    }
    return rows;
}

// One list serves all four security pages, whose label rows differ only in their fonts.
const QVector<Caption> SECURITY = {
    {"AssetsLabel", "Details", nullptr},
    {"securitySupportedTXT", "Security Supported", "securitySupportedVAL"},
    {"enabledTXT", "Security Enabled", "enabledVAL"},
    {"tcgTXT", "TCG Supported", "tcgVAL"},
    {"securityLockedTXT", "Security Locked", "securityLockedVAL"},
    {"frozenTXT", "Frozen", "frozenVAL"},
};

const QString SEGOE = QStringLiteral("Segoe UI");
const QString SEMIBOLD = QStringLiteral("Segoe UI Semibold");

// One case for pageForms(). No widget exists while the list is being built; make is called with
// the record only when the case is checked.
struct PageForm
{
    const char* name;
    std::function<QWidget*(const DeviceInformation&)> make;
    DeviceInformation record;
    FormTable table;
};

// Wraps a page's constructor in one common function type, so that pages of unrelated classes fit
// in one list. The null parent leaves ownership of the new page to the caller.
template <typename Page>
std::function<QWidget*(const DeviceInformation&)> maker()
{
    return [](const DeviceInformation& info) { return new Page(info, nullptr); };
}

// Builds the expected table of each page beside the sample record it is shown with. The seven
// single pages come first, then the families that vary by bus and drive kind, each in a loop of
// its own. A page added here also needs the count in pageForms() raised.
QVector<PageForm> page_Forms()
{
    const DeviceInformation sataHdd = sample_Device(SampleDrive::SataHdd);
    const DeviceInformation sataSsd = sample_Device(SampleDrive::SataSsd);
    const DeviceInformation sasHdd = sample_Device(SampleDrive::SasHdd);
    const DeviceInformation sasSsd = sample_Device(SampleDrive::SasSsd);
    const DeviceInformation nvme = sample_Device(SampleDrive::NvmeSsd);
    QVector<PageForm> forms;

    { // SAS HDD Detail
        FormTable t;
        FormRow page = page_Row("SasHddDetailW", {980, 352}, TRANSPARENT);
        t << page;
        // These are the same rows scroll_Rows() would add for this page, written out.
        FormRow scroll = form_Row("scrollArea", "QScrollArea", "SasHddDetailW");
        scroll.styleSheet = SCROLL;
        t << scroll;
        FormRow inner = form_Row("scrollAreaWidgetContents_4", "QWidget", "qt_scrollarea_viewport");
        // Its form places it at 0, -30, 946 x 358; the page's size limits lay it out at once, so the
        // live geometry is the scroll area's.
        t << inner;
        // The family names are passed empty here, whereas the other four detail pages expect Segoe
        // UI for labels and its semibold for headings.
        add_Label_Rows(t, inner.objectName, IDENTITY_TOP + IDENTITY_GEOMETRY, {}, 12, {}, 14, -1, CAPTION, VALUE,
                       VALUE);
        forms.append({"SasHddDetailW", maker<SasHddDetailW>(), sasHdd, t});
    }
    { // SAS SSD Detail
        FormTable t;
        t << page_Row("SasSsdDetailW", {980, 587}, TRANSPARENT);
        const FormRow inner = scroll_Rows(t, "SasSsdDetailW", "scrollAreaWidgetContents_4", {0, 0, 956, 563});
        add_Label_Rows(t, inner.objectName, IDENTITY_TOP + IDENTITY_GEOMETRY + DRIVER, SEGOE, 12, SEMIBOLD, 14, -1,
                       CAPTION, VALUE, VALUE);
        t << separator_Row(inner.objectName);
        forms.append({"SasSsdDetailW", maker<SasSsdDetailW>(), sasSsd, t});
    }
    { // SATA HDD Detail: its upper rows carry sheets of their own
        FormTable t;
        t << page_Row("SataHddDetailW", {980, 523}, TRANSPARENT);
        const FormRow inner = scroll_Rows(t, "SataHddDetailW", "scrollAreaWidgetContents_4", {0, 0, 956, 499});
        add_Label_Rows(t, inner.objectName, IDENTITY_TOP, SEGOE, 12, SEMIBOLD, 14, -1,
                       "color: rgb(0, 0, 0,50%);\nbackground-color: transparent;",
                       "color: rgb(0, 0, 0);\nbackground-color: transparent;",
                       "color: rgb(0, 0, 0);\nbackground-color: transparent;");
        // IDENTITY_GEOMETRY contains no heading, so the heading font and sheet passed here have no
        // effect.
        add_Label_Rows(t, inner.objectName, IDENTITY_GEOMETRY, SEGOE, 12, SEMIBOLD, 14, -1, CAPTION, VALUE, VALUE);
        forms.append({"SataHddDetailW", maker<SataHddDetailW>(), sataHdd, t});
    }
    { // SATA SSD Detail
        FormTable t;
        t << page_Row("SataSsdDetailW", {980, 490}, TRANSPARENT);
        const FormRow inner = scroll_Rows(t, "SataSsdDetailW", "scrollAreaWidgetContents_4", {0, 0, 946, 620});
        // Headings on this page are expected at 12 points, the size of its labels, while the other
        // four detail pages expect 14. The SATA SSD forms of the interface, power and security
        // families differ in the same way.
        add_Label_Rows(t, inner.objectName, IDENTITY_TOP + IDENTITY_GEOMETRY + DRIVER, SEGOE, 12, SEMIBOLD, 12, -1,
                       CAPTION, VALUE, VALUE);
        t << separator_Row(inner.objectName);
        forms.append({"SataSsdDetailW", maker<SataSsdDetailW>(), sataSsd, t});
    }
    { // NVMe Detail
        FormTable t;
        t << page_Row("NvmeDetailW", {980, 523}, TRANSPARENT);
        // This form's scroll area sheet is expected with one newline more than the shared SCROLL
        // text.
        const FormRow inner =
            scroll_Rows(t, "NvmeDetailW", "scrollAreaWidgetContents_4", {0, 0, 956, 499}, SCROLL + "\n");
        QVector<Caption> rows = IDENTITY_TOP + DRIVER;
        add_Label_Rows(t, inner.objectName, rows, SEGOE, 12, SEMIBOLD, 14, -1, CAPTION, VALUE, VALUE);
        t << separator_Row(inner.objectName);
        // add_Label_Rows() leaves value texts unset, so the one fixed value of this page is put in
        // by name once the rows exist.
        for (FormRow& row : t)
            if (row.objectName == "wwnVAL")
                row.text = QStringLiteral("n/a");
        forms.append({"NvmeDetailW", maker<NvmeDetailW>(), nvme, t});
    }
    { // NVMe Interface: labels at fixed places
        FormTable t;
        // QString() states an empty sheet; it is a set value in the optional, unlike nullopt.
        t << page_Row("NvmeInterfaceW", {980, 297}, QString());
        const FormRow inner = scroll_Rows(t, "NvmeInterfaceW", "scrollAreaWidgetContents", {0, 0, 960, 277});
        // The two flags choose the look: heading gives the semibold family at 14 points, caption
        // gives the CAPTION sheet, and neither gives a 12 point value. driveTypeTXT, for example,
        // becomes a Segoe UI 12 caption at 20, 60, sized 151 x 31.
        struct Placed
        {
            const char* name;
            QRect geometry;
            bool heading, caption;
            const char* text;
        };
        const Placed placed[] = {
            {"DetailLabel", {11, 11, 92, 28}, true, false, "Details"},
            {"driveTypeTXT", {20, 60, 151, 31}, false, true, "Drive Type"},
            {"driveTypeVAL", {330, 70, 300, 21}, false, false, "NVMe"},
            {"interfaceTypeTXT", {20, 110, 151, 31}, false, true, "Interface Type"},
            {"interfaceTypeVAL", {330, 110, 300, 21}, false, false, nullptr},
            {"PCIeVendorIdTXT", {20, 170, 161, 21}, false, true, "PCIe Vendor Id"},
            {"PCIeVendorIdVAL", {330, 170, 301, 21}, false, false, nullptr},
            {"PCIeSubSystemIdTXT", {20, 229, 271, 21}, false, true, "PCIe Sub System Vendor Id"},
            {"PCIeSubSystemIdVAL", {330, 229, 301, 21}, false, false, nullptr},
        };
        for (const Placed& p : placed)
        {
            FormRow row = label_Row(p.name, inner.objectName, p.heading ? SEMIBOLD : SEGOE, p.heading ? 14 : 12, -1,
                                    p.caption ? CAPTION : VALUE);
            row.geometry = p.geometry;
            // A null text marks a value taken from the record and leaves the row's text unset; it
            // must not reach the assignment below.
            if (p.text != nullptr)
                row.text = QString::fromLatin1(p.text);
            t << row;
        }
        forms.append({"NvmeInterfaceW", maker<NvmeInterfaceW>(), nvme, t});
    }
    { // NVMe SMART
        FormTable t;
        FormRow page =
            page_Row("NvmeSmartW", {980, 310}, QStringLiteral("background-color: rgb(0, 0, 0);\nborder: none;"));
        t << page;
        FormRow strip = form_Row("frame", "QFrame", "NvmeSmartW");
        strip.styleSheet = QStringLiteral("\n\nQFrame {\nbackground-color: rgb(255, 255, 255);\n}\n\nQLabel { \ncolor: "
                                          "rgb(0, 0, 0);\nborder-style: none \n}\n");
        t << strip;
        // Only the font size is stated here. Row and column counts, selection mode and headers are
        // checked in pageStructure().
        FormRow table = form_Row("nvmeSmartTW", "QTableWidget", "NvmeSmartW");
        table.pointSize = 10;
        t << table;
        forms.append({"NvmeSmartW", maker<NvmeSmartW>(), nvme, t});
    }
    // Describes one page of a family that exists for both buses and both drive kinds. The flags
    // sas and ssd select the rows, fonts and sample record; contents is only handed to
    // scroll_Rows(), which does not use it.
    struct Family
    {
        const char* name;
        std::function<QWidget*(const DeviceInformation&)> make;
        bool sas, ssd;
        QSize size;
        QRect contents;
    };
    const Family interfaces[] = {
        {"SasHddInterfaceW", maker<SasHddInterfaceW>(), true, false, {980, 330}, {0, 0, 960, 310}},
        {"SasSsdInterfaceW", maker<SasSsdInterfaceW>(), true, true, {980, 330}, {0, 0, 960, 310}},
        {"SataHddInterfaceW", maker<SataHddInterfaceW>(), false, false, {980, 330}, {0, 0, 956, 306}},
        {"SataSsdInterfaceW", maker<SataSsdInterfaceW>(), false, true, {980, 330}, {0, 0, 956, 306}},
    };
    for (const Family& f : interfaces)
    {
        FormTable t;
        t << page_Row(f.name, f.size, QString());
        const FormRow inner = scroll_Rows(t, f.name, "scrollAreaWidgetContents", f.contents);
        const bool sataHddForm = !f.sas && !f.ssd;
        // The SATA hard disk form spells its value sheet in its own way, with a trailing newline.
        // The text is passed for both values and headings.
        const QString value = sataHddForm ? QStringLiteral("color: rgb(0,0,0);\n") : VALUE;
        // The conditions resolve per form as follows: SAS hard disk has no family names, 14 point
        // headings and weight -1; SAS SSD and SATA hard disk have Segoe UI, 14 and 50; SATA SSD
        // has Segoe UI, 12 and 50.
        add_Label_Rows(t, inner.objectName, interface_Rows(f.sas, f.ssd), f.sas && !f.ssd ? QString() : SEGOE, 12,
                       f.sas && !f.ssd ? QString() : SEMIBOLD, f.sas || !f.ssd ? 14 : 12, f.sas && !f.ssd ? -1 : 50,
                       CAPTION, value, value);
        // The drive type pair stays out of interface_Rows() because its family is empty on all
        // four pages, and its value uses VALUE even on the SATA hard disk page.
        t << label_Row("driveTypeTXT", inner.objectName, {}, 12, -1, CAPTION, QStringLiteral("Drive Type"));
        // The expected text is fixed by the form: "SCSI" on the SAS SSD page, "SAS" on the SAS
        // hard disk page and "SATA" on both SATA pages.
        t << label_Row("driveTypeVAL", inner.objectName, {}, 12, -1, VALUE,
                       f.sas ? (f.ssd ? QStringLiteral("SCSI") : QStringLiteral("SAS")) : QStringLiteral("SATA"));
        // The record has to match the page's bus and drive kind; the case keeps its own copy for
        // the later make call.
        const DeviceInformation record = f.sas ? (f.ssd ? sasSsd : sasHdd) : (f.ssd ? sataSsd : sataHdd);
        forms.append({f.name, f.make, record, t});
    }
    const Family powers[] = {
        {"SasHddPowerW", maker<SasHddPowerW>(), true, false, {980, 330}, {0, 0, 956, 306}},
        {"SasSsdPowerW", maker<SasSsdPowerW>(), true, true, {980, 405}, {0, 0, 956, 381}},
        {"SataHddPowerW", maker<SataHddPowerW>(), false, false, {980, 330}, {0, 0, 956, 306}},
        {"SataSsdPowerW", maker<SataSsdPowerW>(), false, true, {980, 397}, {0, 0, 956, 373}},
    };
    for (const Family& f : powers)
    {
        FormTable t;
        t << page_Row(f.name, f.size, QString());
        const FormRow inner = scroll_Rows(t, f.name, "scrollAreaWidgetContents", f.contents);
        const bool sasHddForm = f.sas && !f.ssd;
        // Values and headings both use PLAIN here, not VALUE. The heading weight passed is 75 for
        // the SAS hard disk form and -1 for the others, whose headings get their weights in the
        // loop below.
        add_Label_Rows(t, inner.objectName, power_Rows(f.ssd), sasHddForm ? QString() : SEGOE, 12,
                       sasHddForm ? QString() : SEMIBOLD, !f.sas && f.ssd ? 12 : 14, sasHddForm ? 75 : -1, CAPTION,
                       PLAIN, PLAIN);
        // add_Label_Rows() takes one weight for all headings, so forms that mix weights are
        // adjusted by name. The SATA hard disk page ends with "Details" at 50 and "Capabilities"
        // at 75, both SSD pages have all three headings at 50, and the SAS hard disk page keeps 75
        // throughout.
        for (FormRow& row : t)
            if (!sasHddForm && (row.objectName == "detailsTXT" || row.objectName == "capabilitiesTXT"))
                row.weight = 50;
            else if (!sasHddForm && row.objectName == "detailsTXT_2")
                row.weight = !f.sas && !f.ssd ? 75 : 50;
        const DeviceInformation record = f.sas ? (f.ssd ? sasSsd : sasHdd) : (f.ssd ? sataSsd : sataHdd);
        forms.append({f.name, f.make, record, t});
    }
    const Family securities[] = {
        {"SasHddSecurityW", maker<SasHddSecurityW>(), true, false, {976, 330}, {0, 0, 952, 306}},
        {"SasSsdSecurityW", maker<SasSsdSecurityW>(), true, true, {976, 330}, {0, 0, 952, 306}},
        {"SataHddSecurityW", maker<SataHddSecurityW>(), false, false, {976, 330}, {0, 0, 952, 306}},
        {"SataSsdSecurityW", maker<SataSsdSecurityW>(), false, true, {976, 330}, {0, 0, 952, 306}},
    };
    for (const Family& f : securities)
    {
        FormTable t;
        FormRow page = page_Row(f.name, f.size, QString());
        // The security pages are the only ones whose root row states a font size.
        page.pointSize = 10;
        t << page;
        const FormRow inner = scroll_Rows(t, f.name, "scrollAreaWidgetContents", f.contents);
        const bool sasHddForm = f.sas && !f.ssd;
        add_Label_Rows(t, inner.objectName, SECURITY, sasHddForm ? QString() : SEGOE, 12,
                       sasHddForm ? QString() : SEMIBOLD, !f.sas && f.ssd ? 12 : 14, -1, CAPTION, PLAIN, PLAIN);
        const DeviceInformation record = f.sas ? (f.ssd ? sasSsd : sasHdd) : (f.ssd ? sataSsd : sataHdd);
        forms.append({f.name, f.make, record, t});
    }
    for (bool ssd : {false, true})
    {
        const char* name = ssd ? "SataSsdSmartW" : "SataHddSmartW";
        FormTable t;
        t << page_Row(name, ssd ? QSize(980, 330) : QSize(980, 393),
                      QStringLiteral("background-color: rgb(0, 0, 0);\nborder: none;"));
        FormRow strip = form_Row("frame", "QFrame", name);
        // Both sheets give the same white and no border; they differ only in the spaces inside
        // rgb(), so each form keeps its own spelling here.
        strip.styleSheet = ssd ? QStringLiteral("background-color: rgb(255, 255, 255);\nborder: none;")
                               : QStringLiteral("background-color: rgb(255,255,255);\nborder: none;");
        if (!ssd)
            strip.pointSize = 12;
        t << strip;
        FormRow table = form_Row("sataSmartTW", "QTableWidget", name);
        table.pointSize = 10;
        t << table;
        // Both maker() calls return the same std::function type, which lets the conditional choose
        // between two page classes; bare lambdas would have two different types.
        forms.append({name, ssd ? maker<SataSsdSmartW>() : maker<SataHddSmartW>(), ssd ? sataSsd : sataHdd, t});
    }
    return forms;
}

// Expected rows of the dialog's own frame, shared by both themes. Only the root's object name and
// the tab widget's sheet vary, so a property that differs otherwise has to be checked outside this
// table.
FormTable dialog_Table(const QString& name, const QString& tabStyle)
{
    FormTable t;
    FormRow dialog = form_Row(name);
    dialog.size = QSize(980, 480);
    dialog.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);\n");
    dialog.text = QStringLiteral("Dialog");
    // The expected type is a plain window rather than Qt::Dialog, and CustomizeWindowHint turns
    // off the default title hints.
    dialog.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    t << dialog;
    FormRow top = form_Row("topFrame", "QFrame", name);
    top.styleSheet = QStringLiteral("background-color: rgb(0,0,0, 10%);\n");
    t << top;
    t << label_Row("disksL2", "topFrame", "Arial", 12, 75, "background-color: transparent;\ncolor: rgb(0, 0, 0);\n",
                   QStringLiteral("Drive Details"));
    FormRow close = form_Row("closePB", "QPushButton", "topFrame");
    close.styleSheet = QStringLiteral("background-color: rgba(255, 255, 255, 0);");
    // The button is expected to have no text; dialogForms() checks that the green dialog's button
    // has an icon.
    close.text = QString();
    t << close;
    FormRow mid = form_Row("midFrame", "QFrame", name);
    mid.styleSheet = QStringLiteral("background-color: rgb(0, 0, 0); border: none;");
    t << mid;
    FormRow icon = form_Row("diskIconL", "QLabel", "midFrame");
    icon.text = QString();
    t << icon;
    FormRow number = form_Row("frame", "QFrame", "midFrame");
    number.size = QSize(81, 22);
    t << number;
    t << label_Row("diskTXT", "frame", {}, 12, -1, WHITE + "\n", QStringLiteral("Disk"));
    // The line breaks before or after the color belong to the individual sheets, so the labels of
    // this header cannot share one string.
    t << label_Row("diskNUM", "frame", {}, 12, -1, "\n" + WHITE);
    t << label_Row("diskNameVAL", "midFrame", {}, 12, -1, WHITE + "\nbackground-color: rgba( 255, 255, 255, 0% );");
    t << label_Row("statusTXT", "midFrame", {}, 13, -1, WHITE, QStringLiteral("Status :"));
    t << label_Row("statusVAL", "midFrame", {}, 12, -1, WHITE, QString());
    FormRow line = form_Row("line", "QFrame", "midFrame");
    line.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    t << line;
    t << label_Row("freeTXT", "midFrame", {}, 12, -1, "\n" + WHITE, QStringLiteral("Free :"));
    t << label_Row("freeVAL", "midFrame", {}, 13, -1, WHITE + "\n");
    FormRow tabs = form_Row("detailTW", "QTabWidget", name);
    tabs.pointSize = 10;
    tabs.styleSheet = tabStyle;
    t << tabs;
    return t;
}
} // namespace

// Qt Test runs each private slot as a test function of its own. The first two compare whole forms
// with the tables above, and pageStructure() queries single widgets for what the tables leave out.
class DetailsFormsTest : public QObject
{
    Q_OBJECT

  private slots:
    void dialogForms();
    void pageForms();
    void pageStructure();
};

void DetailsFormsTest::dialogForms()
{
    // The green and orange tab sheets set the same values and differ only in whitespace, so one
    // cannot stand in for the other as expected text.
    const QString green =
        "QTabWidget {\n\t\n    border: none;\n}\n\n\nQTabBar{\nbackground-color: rgb(0,0,0, 10%);\nfont: bold  "
        "12pt;\nheight: 35px;\n}\n\n\nQTabBar::tab \n{\n   color: rgb(0, 0, 0, 255);\n   min-width: 130px;\n   height: "
        "35px;\n  }\n\n\nQTabBar::tab:!selected  {\nbackground-color: rgb(0,0,0,0%);\ncolor: "
        "rgb(0,0,0);\n}\n\nQTabBar::tab:selected  {\nbackground-color: rgb(255,255,255);\ncolor: rgb(0,0,0);\n}\n";
    const QString orange =
        "QTabWidget {\n\t\n    border: none;\n}\n\n\nQTabBar\n{\n\t\n    background-color: rgb(0,0,0, 10%);\n    font: "
        "bold 12pt;\n    height: 35px;\n}\n\n\nQTabBar::tab \n{\n   color: rgb(0, 0, 0, 255);\n   min-width: 130px;\n  "
        " height: 35px;\n }\n\n\nQTabBar::tab:!selected  \n{\nbackground-color: rgb(0,0,0,0%);\ncolor: "
        "rgb(0,0,0);\n}\n\nQTabBar::tab:selected  \n{\nbackground-color: rgb(255,255,255);\ncolor: rgb(0,0,0);\n}\n";
    // A record without pages, so that no page's "frame" or "line" stands beside the header's.
    DeviceInformation info = sample_Device(SampleDrive::SataSsd);
    info.driveType = 0;
    GDetailD g(info, nullptr);
    // The dialogs live on the stack, where a delete on close would free memory that was never
    // allocated with new.
    g.setAttribute(Qt::WA_DeleteOnClose, false);
    CHECK_FORM(&g, dialog_Table("GDetailD", green));
    ODetailD o(info, nullptr);
    o.setAttribute(Qt::WA_DeleteOnClose, false);
    CHECK_FORM(&o, dialog_Table("ODetailD", orange));
    // The number frame has the same size in both themes but not the same size policy, so this
    // difference is checked outside the shared table.
    QCOMPARE(g.findChild<QFrame*>("frame")->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(o.findChild<QFrame*>("frame")->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(!g.findChild<QPushButton*>("closePB")->icon().isNull());
}

void DetailsFormsTest::pageForms()
{
    const QVector<PageForm> forms = page_Forms();
    // The sum is 5 detail pages, the NVMe interface and SMART pages, 4 interface, 4 power and 4
    // security pages, and 2 SATA SMART pages. Without this check, a page dropped from the list
    // would go untested unnoticed.
    QCOMPARE(forms.size(), 21);
    for (const PageForm& form : forms)
    {
        // The page has no parent, so the pointer owns it and destroys it before the next one is
        // built, also when the check below leaves the function.
        std::unique_ptr<QWidget> page(form.make(form.record));
        const QStringList mismatches = check_Form(page.get(), form.table);
        // A failure returns from the test at once, so pages later in the list are not checked in
        // that run. The message carries the page's name and all of its mismatches.
        QVERIFY2(mismatches.isEmpty(), qPrintable(QString(form.name) + ":\n" + mismatches.join('\n')));
    }
}

// What the checker's rows do not hold: grid places, wrapping, spans and the table settings.
void DetailsFormsTest::pageStructure()
{
    const DeviceInformation sataSsd = sample_Device(SampleDrive::SataSsd);
    SataSsdDetailW detail(sataSsd, nullptr);
    const auto* grid = detail.findChild<QGridLayout*>("gridLayout_2");
    // Returns row, column and column span; the row span is read but left out. A widget that is not
    // in the grid keeps the starting values and gives -1, -1, 0, which matches none of the
    // expected places.
    const auto place = [grid](const char* name) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        const int index = grid->indexOf(grid->parentWidget()->findChild<QWidget*>(name));
        if (index >= 0)
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QList<int>{row, column, columnSpan};
    };
    // The rows follow from the blocks: 9 entries of IDENTITY_TOP fill rows 0 to 8, and the 4 of
    // IDENTITY_GEOMETRY fill 9 to 12. The line takes row 13 across both columns, and DRIVER fills
    // 14 to 17.
    QCOMPARE(place("nativeMaxLBAVal"), (QList<int>{12, 1, 1}));
    QCOMPARE(place("line"), (QList<int>{13, 0, 2}));
    QCOMPARE(place("driverVersionVAL"), (QList<int>{17, 1, 1}));
    // With this set, the scroll area resizes its contents itself, so their design geometry does
    // not hold on a live page.
    QVERIFY(detail.findChild<QScrollArea*>("scrollArea")->widgetResizable());

    SasHddInterfaceW sas(sample_Device(SampleDrive::SasHdd), nullptr);
    QVERIFY(sas.findChild<QLabel*>("supportedSASVersionVAL")->wordWrap());
    // Qt defines AlignLeading as the same value as AlignLeft, so this amounts to left and top.
    QCOMPARE(sas.findChild<QLabel*>("supportedSASVersionTXT")->alignment(),
             Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(sas.findChild<QLabel*>("powerStateVAL") == nullptr);

    NvmeSmartW nvme(sample_Device(SampleDrive::NvmeSsd), nullptr);
    const auto* nvmeTable = nvme.findChild<QTableWidget*>("nvmeSmartTW");
    QCOMPARE(nvmeTable->rowCount(), 29);
    QCOMPARE(nvmeTable->columnCount(), 2);
    QCOMPARE(nvmeTable->selectionMode(), QAbstractItemView::SingleSelection);
    // The page is never shown, so isVisible() would be false for every child. isVisibleTo() tells
    // whether the header would appear if the page did.
    QVERIFY(!nvmeTable->verticalHeader()->isVisibleTo(&nvme));
    QCOMPARE(nvmeTable->horizontalHeader()->styleSheet(), QStringLiteral("background-color:rgb(255, 255, 255)"));
    // Only the end of the sheet is fixed here, the header section's rule; what comes before it may
    // change without failing this check.
    QVERIFY(nvmeTable->styleSheet().endsWith("QHeaderView::section {\nborder: none; font: 75 10pt \"Segoe UI\"\n}"));

    SataHddSmartW hdd(sample_Device(SampleDrive::SataHdd), nullptr);
    SataSsdSmartW ssd(sataSsd, nullptr);
    const auto* hddTable = hdd.findChild<QTableWidget*>("sataSmartTW");
    const auto* ssdTable = ssd.findChild<QTableWidget*>("sataSmartTW");
    QCOMPARE(hddTable->columnCount(), 7);
    QCOMPARE(hddTable->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(ssdTable->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Also guards the next comparison: if "QHeaderView" were missing, indexOf() would give -1 and
    // mid(-1) the whole sheet, so the wrong text would be compared.
    QVERIFY(hddTable->styleSheet().contains("QHeaderView::section"));
    // The SSD page heads its columns as the HDD page does.
    QVERIFY(ssdTable->styleSheet().endsWith(hddTable->styleSheet().mid(hddTable->styleSheet().indexOf("QHeaderView"))));
    QVERIFY(ssdTable->horizontalHeader()->isVisibleTo(&ssd));
    QVERIFY(hddTable->horizontalHeader()->isVisibleTo(&hdd));
    // The frozen state has its label on the security page, checked below, and must not appear on
    // the SMART page.
    QVERIFY(!hdd.findChild<QLabel*>("frozenTXT"));
    SataHddSecurityW security(sample_Device(SampleDrive::SataHdd), nullptr);
    QVERIFY(!security.findChild<QLabel*>("frozenTXT")->autoFillBackground());
}

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included after it;
// without that include the meta-object would be undefined at link time.
GUI_TEST_MAIN(DetailsFormsTest)
#include "details_forms_test.moc"
