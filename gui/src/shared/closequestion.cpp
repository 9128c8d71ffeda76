/*
 * Asks for confirmation before closing while operations run, worded from the translation context
 * of the asking class.
 */
#include "closequestion.h"

#include "contexttext.h"

#include "datamodel.h"

#include <QMessageBox>

namespace
{
// The catalogues keep the question under each class that asks it.
const ContextText CLOSE_QUESTION[] = {
    {"ConsumerMain",
     QT_TRANSLATE_NOOP(
         "ConsumerMain",
         "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?")},
    {"DrevaneMainWindow",
     QT_TRANSLATE_NOOP(
         "DrevaneMainWindow",
         "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?")},
    {"UtilityW",
     QT_TRANSLATE_NOOP(
         "UtilityW",
         "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?")},
};
} // namespace

// Returns true at once, with no box, when nothing is running. Otherwise it blocks until the user
// answers.
bool may_Close_With_Operations_Running(QWidget* parent, const QMetaObject& asker)
{
    if (!DataModel::isAnyOperationRunning())
        return true;
    // No is the default button, so pressing Enter straight away keeps the window open.
    const QMessageBox::StandardButton answer =
        QMessageBox::warning(parent, QStringLiteral("Drevane"), context_Text(CLOSE_QUESTION, asker),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // Only an explicit Yes allows closing; dismissing the box counts as a refusal.
    return answer == QMessageBox::Yes;
}
