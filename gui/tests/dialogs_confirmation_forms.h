/*
 * Supplies expected widget trees for 26 dialogs, as thirteen pairs of a G class with green buttons
 * and an O class with orange ones. Small builders turn C strings, rectangles and font numbers into
 * FormRow values: Root makes the row for the dialog itself and R the row for a widget inside it.
 * confirmation_Forms gathers the rows into one map keyed by dialog class name, built on the first
 * call and shared by every later caller. In each table the Root row comes first, and a widget's
 * parent is listed before the widget, so a table reads from the top of the tree downwards.
 */
#pragma once
// The forms of the confirmation dialogs and the refusal notice, one table per class, as built by
// the dialogs: every widget's name, class, parent, geometry, font, sheet and text.
#include "form_checker.h"
#include "guistyles.h"

#include <QMap>

namespace dialog_forms
{
// Wraps a style sheet for the sheet column. The result holds a value for whatever string is
// passed, including an empty one, which keeps it distinct from std::nullopt. The text is taken
// over exactly, with no trimming or normalising, so "border: none" in OGenericD, "border: none;"
// in GFixD and "border: none;\n" in OSanitizeOverwriteD stay three different strings. Shared
// sheets come from the constants in guistyles.h, so a change to such a constant changes the
// expectation in every table that names it. The pointer must not be null if a sheet is meant,
// because fromUtf8 turns null into a null QString inside an optional that still holds a value.
inline std::optional<QString> S(const char* sheet) { return QString::fromUtf8(sheet); }
// Does the same as S for the text column; the separate name shows at the call which of the two
// trailing arguments is meant, since the types are equal and the compiler would accept them
// swapped. In the tables every QLabel and QPushButton row uses it. The strings are the full
// captions, so a reworded warning has to be changed in each table that shows it: the sanitize
// warning about power cycles appears in six of them, and the shorter erase warning in the two
// OverwriteEraseFull tables.
inline std::optional<QString> T(const char* text) { return QString::fromUtf8(text); }
// Stands in the text column where a row states no text at all, which is not the same as T of an
// empty string. The QFrame, QListWidget and QTextBrowser rows use it, among them the description
// browser of the two spin-down dialogs, so the contents of the drive list and of that description
// are not recorded here.
const std::optional<QString> NT;

// Builds the row of a widget inside a dialog. The arguments are positional and several neighbours
// share a type, so swapping className with parent, pointSize with weight, or sheet with text still
// compiles and only yields a wrong row. For the title label of GFixD the call reads: name
// selectedTestVAL, class QLabel, parent headFrame, rectangle 20, 10, 410, 25, family Segoe UI
// Semibold, point size 12, weight 50, then sheet and text. The size and windowFlags fields, which
// Root fills in, keep the defaults FormRow gives them.
inline FormRow R(const char* name, const char* className, const char* parent, std::optional<QRect> geometry,
                 const char* family, int pointSize, int weight, std::optional<QString> sheet, std::optional<QString> text)
{
    FormRow row;
    // Object names are unique within a table but repeat between tables: okPB occurs in all of
    // them. A name is therefore meaningful only together with its dialog's key. Case matters too,
    // as the fix dialogs call their caution label warningTXT while the erase and sanitize dialogs
    // use WarningL.
    row.objectName = QString::fromUtf8(name);
    row.className = QString::fromUtf8(className);
    // Holds the parent's object name, not a pointer, so it has to match another row of the same
    // table letter for letter. Renaming a frame means changing its own row and the parent argument
    // of each child; renaming headFrame in GFixD, for instance, also touches selectedTestVAL.
    row.parent = QString::fromUtf8(parent);
    // Position and size are relative to the parent, as Qt geometry is for child widgets. In
    // GSelfTestD, botFrame has y 400 inside pageFrame, which itself starts at 40, so it lands at
    // 440 in the dialog; in GSpinDownD botFrame is a direct child and says 440 outright. Moving a
    // row to another parent therefore means recomputing its rectangle. The value is std::nullopt
    // for cancelPB and okPB in the operation dialogs, while the two notification dialogs do state
    // a rectangle for okPB.
    row.geometry = geometry;
    row.fontFamily = QString::fromUtf8(family);
    // Stored as given, including -1, which gets no special treatment in this function. The value
    // can differ inside a pair: selectedLW has 12 in GOverwriteEraseFullD and -1 in
    // OOverwriteEraseFullD.
    row.pointSize = pointSize;
    // Independent of the family and the point size: headFrame in GFixD states weight 50 with point
    // size -1, and okPB there states point size 12 with weight -1. A row may thus fix one font
    // property without the others.
    row.weight = weight;
    // The parameter is this function's own copy, so it can be moved into the row rather than
    // copied again. It must not be read after this point, and the same holds for text below.
    row.styleSheet = std::move(sheet);
    row.text = std::move(text);
    return row;
}

// Builds the row of the dialog itself, the top of the tree. It differs from R in what it records:
// an overall size instead of a rectangle, and window flags, but no parent and no font. Parent,
// geometry and the font fields keep FormRow's defaults. The title is a plain C string rather than
// an optional, so a root row always states a text, whereas a child row may leave it out.
inline FormRow Root(const char* name, const char* className, QSize size, std::optional<QString> sheet, const char* title)
{
    FormRow row;
    row.objectName = QString::fromUtf8(name);
    // The class given here is the shared base, OperationDialogBase for the fix, spin-down, test
    // and erase dialogs and NotificationDialogBase for the notification pair. The individual
    // dialog is identified by objectName and by the map key, so both have to carry the specific
    // name, such as GFixD.
    row.className = QString::fromUtf8(className);
    // Only width and height are stated, with no position on the screen. The sizes are individual
    // to each dialog and are not derived from the child frames: GFixD is 786 wide, while its
    // headFrame is 787 and its opF 801. Adjusting one number to match another would change the
    // expectation, not tidy it.
    row.size = size;
    row.styleSheet = std::move(sheet);
    // A dialog has a window title rather than a caption, and the title shares the text field that
    // child rows use for label and button texts. In the operation dialogs it equals the text of
    // selectedTestVAL, for example "Fix All Short" in GFixD, so renaming an operation touches both
    // rows. The notification dialogs have no such label, and their titles are the lower-case
    // "gnotificationdialog" and "onotificationdialog".
    row.text = QString::fromUtf8(title);
    // The same flags apply to every dialog in the map. In Qt, CustomizeWindowHint switches off the
    // default title bar hints, and none of them is added back here, so the expected window asks
    // for no title, system menu or close button of its own. A dialog that needs other flags cannot
    // use this builder as it stands.
    row.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    return row;
}

// Gives access to all the tables by dialog class name. The result is a reference to one constant
// map, so a caller can keep it for the rest of the run without copying, and no test can alter what
// another test sees. A lookup through QMap's value() or const operator[] with a name that is not a
// key gives a default-constructed FormTable rather than an error, so a misspelt class name has to
// be caught by the caller, for instance with contains().
inline const QMap<QString, FormTable>& confirmation_Forms()
{
    // Built once, on the first call, and C++ makes that initialisation thread-safe. Each key
    // repeats the object name in its Root row, and the two must be changed together. Keys must be
    // unique, as a QMap keeps a single table per key. Iteration follows the sorted keys, not the
    // order written here, so all the G dialogs come before the O dialogs. The members of a pair
    // are not mirror images: the O tables put the drive list in an extra frame inside pageFrame,
    // and botFrame belongs to pageFrame in GSelfTestD, GLongSelfTestD and OSpinDownD but to the
    // dialog in the other operation tables.
    static const QMap<QString, FormTable> forms = {
    // GFixD
    {"GFixD", {
        Root("GFixD", "OperationDialogBase", QSize(786, 510), S(GREY_BAR_STYLE), "Fix All Short"),
        R("headFrame", "QFrame", "GFixD", QRect(0, 0, 787, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(20, 10, 410, 25), "Segoe UI Semibold", 12, 50, S("color: rgb(0, 0, 0);\nbackground-color: rgba(0, 0, 0, 0);"), T("Fix All Short")),
        R("pageFrame", "QFrame", "GFixD", QRect(0, 40, 787, 400), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(20, 220, 711, 171), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(20, 170, 220, 30), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 0, 801, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("warningTXT", "QLabel", "pageFrame", QRect(20, 80, 711, 91), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.")),
        R("botFrame", "QFrame", "GFixD", QRect(0, 440, 787, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OFixD
    {"OFixD", {
        Root("OFixD", "OperationDialogBase", QSize(787, 510), S(GREY_BAR_STYLE), "Fix All Short"),
        R("bannerFrame", "QFrame", "OFixD", QRect(0, 0, 787, 40), "Segoe UI Semibold", 12, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(20, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Fix All Short")),
        R("pageFrame", "QFrame", "OFixD", QRect(0, 40, 787, 400), "", -1, -1, S(""), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 0, 787, 400), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "frame", QRect(20, 220, 711, 171), "", 12, -1, S("border: none;\nbackground-color: rgba(0, 0, 0, 0);"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(20, 170, 220, 30), "Segoe UI Semibold", 12, 50, S("color: rgb(0, 0, 0);"), T("Selected Drive")),
        R("warningTXT", "QLabel", "frame", QRect(20, 80, 711, 91), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.")),
        R("opF", "QFrame", "pageFrame", QRect(0, 0, 787, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OFixD", QRect(0, 440, 787, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GLongFixD
    {"GLongFixD", {
        Root("GLongFixD", "OperationDialogBase", QSize(787, 510), S(GREY_BAR_STYLE), "Fix All Long"),
        R("headFrame", "QFrame", "GLongFixD", QRect(0, 0, 787, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(20, 10, 410, 25), "Segoe UI Semibold", 12, 50, S("color: rgb(0, 0, 0);\nbackground-color: rgba(0, 0, 0, 0);"), T("Fix All Long")),
        R("pageFrame", "QFrame", "GLongFixD", QRect(0, 40, 787, 400), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(20, 200, 711, 171), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(20, 150, 220, 30), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 0, 787, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("warningTXT", "QLabel", "pageFrame", QRect(20, 80, 711, 51), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.")),
        R("botFrame", "QFrame", "GLongFixD", QRect(0, 440, 787, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OLongFixD
    {"OLongFixD", {
        Root("OLongFixD", "OperationDialogBase", QSize(787, 510), S(GREY_BAR_STYLE), "Fix All Long"),
        R("bannerFrame", "QFrame", "OLongFixD", QRect(0, 0, 787, 40), "Segoe UI Semibold", 12, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(20, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Fix All Long")),
        R("pageFrame", "QFrame", "OLongFixD", QRect(0, 40, 787, 400), "", -1, -1, S(""), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 0, 787, 400), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "frame", QRect(20, 200, 711, 171), "", 12, -1, S("border: none;\nbackground-color: rgba(0, 0, 0, 0);"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(20, 150, 220, 30), "Segoe UI Semibold", 12, 50, S("color: rgb(0, 0, 0);"), T("Selected Drive")),
        R("warningTXT", "QLabel", "frame", QRect(20, 80, 711, 50), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("CAUTION Back up your data. Fixall repairs and replaces bad blocks. Recovery results can vary.")),
        R("opF", "QFrame", "pageFrame", QRect(0, 0, 787, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OLongFixD", QRect(0, 440, 787, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GSpinDownD
    {"GSpinDownD", {
        Root("GSpinDownD", "OperationDialogBase", QSize(786, 510), S(GREY_BAR_STYLE), "Spin Down"),
        R("headFrame", "QFrame", "GSpinDownD", QRect(0, 0, 791, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Spin Down")),
        R("pageFrame", "QFrame", "GSpinDownD", QRect(0, 40, 791, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(40, 140, 481, 101), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 90, 200, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("description", "QTextBrowser", "pageFrame", QRect(40, 250, 701, 111), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("botFrame", "QFrame", "GSpinDownD", QRect(0, 440, 791, 71), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OSpinDownD
    {"OSpinDownD", {
        Root("OSpinDownD", "OperationDialogBase", QSize(786, 510), S(""), "Spin Down"),
        R("bannerFrame", "QFrame", "OSpinDownD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Spin Down")),
        R("pageFrame", "QFrame", "OSpinDownD", QRect(-1, -1, 791, 511), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 791, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 60, 581, 111), "", 12, -1, S("border: none;\nbackground-color: rgba(0, 0, 0, 0);"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 20, 200, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("description", "QTextBrowser", "frame", QRect(40, 180, 701, 111), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "pageFrame", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GSelfTestD
    {"GSelfTestD", {
        Root("GSelfTestD", "OperationDialogBase", QSize(786, 507), S(GREY_BAR_STYLE), "Short Self Test"),
        R("headFrame", "QFrame", "GSelfTestD", QRect(0, 0, 781, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Short Self Test")),
        R("pageFrame", "QFrame", "GSelfTestD", QRect(0, 40, 781, 471), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(40, 140, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 90, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("botFrame", "QFrame", "pageFrame", QRect(-2, 400, 791, 71), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OSelfTestD
    {"OSelfTestD", {
        Root("OSelfTestD", "OperationDialogBase", QSize(786, 510), S(""), "Short Self Test"),
        R("bannerFrame", "QFrame", "OSelfTestD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Short Self Test")),
        R("pageFrame", "QFrame", "OSelfTestD", QRect(-1, -1, 791, 511), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 791, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 50, 541, 171), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 20, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OSelfTestD", QRect(0, 443, 801, 71), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GLongSelfTestD
    {"GLongSelfTestD", {
        Root("GLongSelfTestD", "OperationDialogBase", QSize(786, 513), S(GREY_BAR_STYLE), "Long Self Test"),
        R("headFrame", "QFrame", "GLongSelfTestD", QRect(0, 0, 680, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Long Self Test")),
        R("pageFrame", "QFrame", "GLongSelfTestD", QRect(0, 40, 791, 471), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 140, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 90, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("botFrame", "QFrame", "pageFrame", QRect(-2, 410, 791, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OLongSelfTestD
    {"OLongSelfTestD", {
        Root("OLongSelfTestD", "OperationDialogBase", QSize(790, 509), S(""), "Long Self Test"),
        R("bannerFrame", "QFrame", "OLongSelfTestD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Long Self Test")),
        R("pageFrame", "QFrame", "OLongSelfTestD", QRect(-1, -1, 791, 521), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 791, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 70, 581, 171), "", 12, -1, S("border: none;\nbackground-color: rgba(0, 0, 0, 0);"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 30, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OLongSelfTestD", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GGenericD
    {"GGenericD", {
        Root("GGenericD", "OperationDialogBase", QSize(786, 509), S(GREY_BAR_STYLE), "Short Generic Test"),
        R("headFrame", "QFrame", "GGenericD", QRect(0, 0, 680, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Short Generic Test")),
        R("pageFrame", "QFrame", "GGenericD", QRect(0, 40, 811, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 140, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 90, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 811, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("botFrame", "QFrame", "GGenericD", QRect(10, 450, 779, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OGenericD
    {"OGenericD", {
        Root("OGenericD", "OperationDialogBase", QSize(786, 509), S(""), "Short Generic Test"),
        R("bannerFrame", "QFrame", "OGenericD", QRect(0, 0, 810, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Short Generic Test")),
        R("pageFrame", "QFrame", "OGenericD", QRect(-1, -1, 791, 511), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 120, 651, 261), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 60, 581, 181), "", 12, -1, S("border: none"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 20, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 70), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OGenericD", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GLongGenericD
    {"GLongGenericD", {
        Root("GLongGenericD", "OperationDialogBase", QSize(781, 506), S(GREY_BAR_STYLE), "Long Generic Test"),
        R("headFrame", "QFrame", "GLongGenericD", QRect(0, 0, 781, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Long Generic Test")),
        R("pageFrame", "QFrame", "GLongGenericD", QRect(0, 40, 781, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 140, 581, 171), "Segoe UI Semibold", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 90, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("botFrame", "QFrame", "GLongGenericD", QRect(0, 440, 779, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OLongGenericD
    {"OLongGenericD", {
        Root("OLongGenericD", "OperationDialogBase", QSize(783, 510), S(""), "Long Generic Test"),
        R("bannerFrame", "QFrame", "OLongGenericD", QRect(0, 0, 810, 40), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Long Generic Test")),
        R("pageFrame", "QFrame", "OLongGenericD", QRect(-1, -1, 811, 521), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 811, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 60, 581, 171), "Segoe UI Semibold", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 20, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 40, 810, 70), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OLongGenericD", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GTwoMinuteD
    {"GTwoMinuteD", {
        Root("GTwoMinuteD", "OperationDialogBase", QSize(786, 510), S(GREY_BAR_STYLE), "Two Minute Test"),
        R("headFrame", "QFrame", "GTwoMinuteD", QRect(0, 0, 680, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Two Minute Test")),
        R("pageFrame", "QFrame", "GTwoMinuteD", QRect(0, 40, 781, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(30, 140, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 90, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("botFrame", "QFrame", "GTwoMinuteD", QRect(0, 440, 781, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OTwoMinuteD
    {"OTwoMinuteD", {
        Root("OTwoMinuteD", "OperationDialogBase", QSize(786, 510), S(""), "Two Minute Test"),
        R("bannerFrame", "QFrame", "OTwoMinuteD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(20, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Two Minute Test")),
        R("pageFrame", "QFrame", "OTwoMinuteD", QRect(-1, -1, 801, 441), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 651, 271), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 60, 581, 161), "", 12, -1, S("border: none;\nbackground-color: rgba(0, 0, 0, 0);"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 20, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OTwoMinuteD", QRect(0, 440, 801, 71), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GOverwriteEraseFullD
    {"GOverwriteEraseFullD", {
        Root("GOverwriteEraseFullD", "OperationDialogBase", QSize(781, 511), S(GREY_BAR_STYLE), "Simple Overwrite"),
        R("headFrame", "QFrame", "GOverwriteEraseFullD", QRect(0, 0, 791, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Simple Overwrite")),
        R("pageFrame", "QFrame", "GOverwriteEraseFullD", QRect(0, 40, 781, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 200, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 150, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("WarningL", "QLabel", "pageFrame", QRect(10, 80, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. Are you sure you want to erase the drive?")),
        R("botFrame", "QFrame", "GOverwriteEraseFullD", QRect(0, 440, 779, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OOverwriteEraseFullD
    {"OOverwriteEraseFullD", {
        Root("OOverwriteEraseFullD", "OperationDialogBase", QSize(783, 512), S(""), "Simple Overwrite"),
        R("bannerFrame", "QFrame", "OOverwriteEraseFullD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Simple Overwrite")),
        R("pageFrame", "QFrame", "OOverwriteEraseFullD", QRect(0, 0, 791, 520), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 781, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 120, 581, 171), "", -1, -1, S("border: none"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 80, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("WarningL", "QLabel", "frame", QRect(10, 10, 760, 54), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. Are you sure you want to erase the drive?")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OOverwriteEraseFullD", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GSanitizeCryptoD
    {"GSanitizeCryptoD", {
        Root("GSanitizeCryptoD", "OperationDialogBase", QSize(787, 509), S(GREY_BAR_STYLE), "Sanitize Crypto Erase"),
        R("headFrame", "QFrame", "GSanitizeCryptoD", QRect(0, 0, 781, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Sanitize Crypto Erase")),
        R("pageFrame", "QFrame", "GSanitizeCryptoD", QRect(0, 40, 791, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 190, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 140, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("WarningL", "QLabel", "pageFrame", QRect(10, 80, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?")),
        R("botFrame", "QFrame", "GSanitizeCryptoD", QRect(-2, 440, 791, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OSanitizeCryptoD
    {"OSanitizeCryptoD", {
        Root("OSanitizeCryptoD", "OperationDialogBase", QSize(783, 509), S(""), "Sanitize Crypto Erase"),
        R("bannerFrame", "QFrame", "OSanitizeCryptoD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Sanitize Crypto Erase")),
        R("pageFrame", "QFrame", "OSanitizeCryptoD", QRect(-1, -1, 791, 521), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 781, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 110, 581, 171), "", 12, -1, S("border: none;\nbackground-color: rgba(0, 0, 0, 0);"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 80, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("WarningL", "QLabel", "frame", QRect(10, 10, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OSanitizeCryptoD", QRect(0, 440, 801, 71), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GSanitizeOverwriteD
    {"GSanitizeOverwriteD", {
        Root("GSanitizeOverwriteD", "OperationDialogBase", QSize(785, 506), S(GREY_BAR_STYLE), "Sanitize Overwrite"),
        R("headFrame", "QFrame", "GSanitizeOverwriteD", QRect(0, 0, 680, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Sanitize Overwrite")),
        R("pageFrame", "QFrame", "GSanitizeOverwriteD", QRect(0, 40, 791, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 200, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 150, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("WarningL", "QLabel", "pageFrame", QRect(10, 90, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?")),
        R("botFrame", "QFrame", "GSanitizeOverwriteD", QRect(0, 440, 791, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OSanitizeOverwriteD
    {"OSanitizeOverwriteD", {
        Root("OSanitizeOverwriteD", "OperationDialogBase", QSize(787, 511), S(""), "Sanitize Overwrite"),
        R("bannerFrame", "QFrame", "OSanitizeOverwriteD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Sanitize Overwrite")),
        R("pageFrame", "QFrame", "OSanitizeOverwriteD", QRect(-1, -1, 791, 521), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 791, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 110, 581, 171), "", 12, -1, S("border: none;\n"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 80, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("WarningL", "QLabel", "frame", QRect(10, 10, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OSanitizeOverwriteD", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GSanitizeBlockEraseD
    {"GSanitizeBlockEraseD", {
        Root("GSanitizeBlockEraseD", "OperationDialogBase", QSize(785, 506), S(GREY_BAR_STYLE), "Sanitize Block Erase"),
        R("headFrame", "QFrame", "GSanitizeBlockEraseD", QRect(0, 0, 680, 40), "", -1, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("selectedTestVAL", "QLabel", "headFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Sanitize Block Erase")),
        R("pageFrame", "QFrame", "GSanitizeBlockEraseD", QRect(0, 40, 791, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(50, 200, 481, 131), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(40, 150, 220, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S(OPERATION_WALLPAPER_STYLE), NT),
        R("WarningL", "QLabel", "pageFrame", QRect(10, 90, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?")),
        R("botFrame", "QFrame", "GSanitizeBlockEraseD", QRect(0, 440, 791, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(GREEN_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // OSanitizeBlockEraseD
    {"OSanitizeBlockEraseD", {
        Root("OSanitizeBlockEraseD", "OperationDialogBase", QSize(787, 511), S(""), "Sanitize Block Erase"),
        R("bannerFrame", "QFrame", "OSanitizeBlockEraseD", QRect(0, 0, 791, 50), "", -1, 50, S(GREY_BAR_STYLE), NT),
        R("selectedTestVAL", "QLabel", "bannerFrame", QRect(30, 10, 410, 25), "Segoe UI Semibold", 12, 50, S(""), T("Sanitize Block Erase")),
        R("pageFrame", "QFrame", "OSanitizeBlockEraseD", QRect(-1, -1, 791, 521), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 791, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(50, 110, 581, 171), "", 12, -1, S("border: none;\n"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(40, 80, 220, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("WarningL", "QLabel", "frame", QRect(10, 10, 760, 59), "Segoe UI Semibold", 9, -1, S(""), T("This operation will erase all data on the selected drive. This sanitize erase operation is persistent across a power cycle and cannot be stopped. Are you sure you want to erase the drive?")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 810, 61), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
        R("botFrame", "QFrame", "OSanitizeBlockEraseD", QRect(0, 450, 801, 64), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("cancelPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_CANCEL_BUTTON_STYLE), T("Cancel")),
        R("okPB", "QPushButton", "botFrame", std::nullopt, "", 12, -1, S(ORANGE_OK_BUTTON_STYLE), T("OK")),
    }},
    // GNotificationD
    {"GNotificationD", {
        Root("GNotificationD", "NotificationDialogBase", QSize(785, 511), S(GREY_BAR_STYLE), "gnotificationdialog"),
        R("headFrame", "QFrame", "GNotificationD", QRect(20, 0, 771, 40), "", 12, 50, S(GREY_HEAD_FRAME_STYLE), NT),
        R("pageFrame", "QFrame", "GNotificationD", QRect(0, 40, 781, 401), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("selectedLW", "QListWidget", "pageFrame", QRect(20, 140, 701, 221), "", 12, -1, S("border: none;"), NT),
        R("selectedDriveTXT", "QLabel", "pageFrame", QRect(20, 90, 200, 25), "Segoe UI Semibold", 12, 50, S(WHITE_PAGE_STYLE), T("Selected Drive")),
        R("opF", "QFrame", "pageFrame", QRect(-1, 0, 791, 71), "", -1, -1, S("background-image: url(:/images/images/notificationdialogicon/wallpaper.png);"), NT),
        R("botFrame", "QFrame", "GNotificationD", QRect(0, 440, 791, 70), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("okPB", "QPushButton", "botFrame", QRect(675, 16, 100, 40), "Segoe UI Semibold", 12, -1, S(GREEN_OK_BUTTON_STYLE), T("OK")),
    }},
    // ONotificationD
    {"ONotificationD", {
        Root("ONotificationD", "NotificationDialogBase", QSize(784, 508), S(""), "onotificationdialog"),
        R("bannerFrame", "QFrame", "ONotificationD", QRect(0, 0, 790, 50), "", 12, 50, S(GREY_BAR_STYLE), NT),
        R("pageFrame", "QFrame", "ONotificationD", QRect(-1, -1, 791, 511), "", -1, -1, S(WHITE_PAGE_STYLE), NT),
        R("frame", "QFrame", "pageFrame", QRect(0, 110, 791, 331), "", -1, -1, S(""), NT),
        R("selectedLW", "QListWidget", "frame", QRect(20, 60, 711, 241), "", 12, -1, S("border: none"), NT),
        R("selectedDriveTXT", "QLabel", "frame", QRect(20, 20, 200, 25), "Segoe UI Semibold", 12, 50, S(""), T("Selected Drive")),
        R("frame_2", "QFrame", "pageFrame", QRect(0, 440, 791, 70), "", -1, -1, S(GREY_BAR_STYLE), NT),
        R("okPB", "QPushButton", "frame_2", QRect(675, 16, 100, 40), "", 12, -1, S("QPushButton{\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(241, 86, 34, 255);\ncolor: white;\nbackground-color: rgb(241, 86, 34, 255);\n}\n\nQPushButton:hover{\nborder-radius: 5px;\n \nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(255, 107, 39);\ncolor: white;\nbackground-color:rgb(255, 107, 39);\n}\n\nQPushButton:pressed {\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(215, 67, 0);\ncolor: white;\nbackground-color:  rgb(215, 67, 0);\n}\n\n"), T("OK")),
        R("opF", "QFrame", "pageFrame", QRect(0, 50, 790, 60), "", -1, -1, S(ORANGE_BANNER_STYLE), NT),
    }},
    };
    // Returning the static by reference is sound because it outlives the call and is destroyed
    // only at program exit. Code that runs during static destruction should not rely on it. To add
    // a dialog, extend the initialiser above, since the map is const and cannot be filled
    // afterwards: give it a key, one Root row with the same name, and then its widgets with each
    // parent ahead of its children.
    return forms;
}
} // namespace dialog_forms
