/*
 * Finds texts in a window that are drawn larger than their room or on top of one another. The walk
 * starts at the window and descends through the visible children, switching each tab widget and
 * stack through its pages and back. Each shown widget goes to the check for its kind, which
 * compares font metrics with the room the style leaves and records a problem when the text is
 * larger. Plain labels and most buttons also leave their drawn rectangle and page choice behind.
 * Once the walk is over, those rectangles are compared in pairs for overlaps.
 */
#include "text_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>
#include <climits>

namespace
{
// A height no text reaches, so that wrapping is bound by the width alone. A quarter of INT_MAX
// leaves headroom for the coordinate sums made with it.
const int LARGE = INT_MAX / 4;

// Which page of each stacked widget was current when a text was measured: texts on different pages
// of one stack never show together.
using PageChoice = QMap<const QWidget*, int>;

// Pages rebuild their tiles when shown, so a measured widget may be gone when the overlaps are
// looked for: only its place, path and ancestors are kept.
struct DrawnText
{
    const QWidget* widget; // compared, never used
    QSet<const QWidget*> ancestors;
    QString path;
    QRect area; // where the text is drawn, in window coordinates
    PageChoice pages;
};

// Two texts exclude each other only when both lie in the same stack on different pages. {stack: 0}
// and {stack: 1} give false; {stack: 0} and an empty choice give true, because a text outside the
// stack shows beside each of its pages.
bool show_Together(const PageChoice& a, const PageChoice& b)
{
    for (auto it = a.cbegin(); it != a.cend(); ++it)
    {
        const auto other = b.constFind(it.key());
        if (other != b.cend() && other.value() != it.value())
            return false;
    }
    return true;
}

// Builds the name a problem is reported under, from the outermost named ancestor below the window
// down to the widget. The widget itself falls back to its class name, so a nameless label in
// "diskPage" becomes "diskPage/QLabel". Names starting with "qt_" are the ones Qt gives its
// internal widgets.
QString path_Of(const QWidget* widget, const QWidget* window)
{
    QStringList names;
    for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget())
    {
        // Layout-less containers the form leaves unnamed are left out of the path.
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            names.prepend(w->objectName());
        else if (w == widget)
            names.prepend(QString::fromLatin1(w->metaObject()->className()));
    }
    return names.join(QLatin1Char('/'));
}

// The text a button shows: its mnemonic ampersands are not drawn.
QString shown_Text(const QString& text)
{
    QString shown = text;
    // The doubled ampersand is parked as \x01 first, otherwise the removal of single ones would
    // take it too: "&Save && Close" becomes "Save & Close".
    shown.replace(QLatin1String("&&"), QLatin1String("\x01"));
    shown.remove(QLatin1Char('&'));
    shown.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return shown;
}

// Works for one window and one pass: visit() fills the problems and the drawn texts, then result()
// adds the overlaps. The window must be an ancestor of each visited widget, since positions are
// mapped to it.
class FitCheck
{
  public:
    explicit FitCheck(QWidget* window) : window_(window) {}

    // The page choice is passed by value, so what one branch adds never reaches its siblings. The
    // window itself is exempt from the hidden test and may be checked before it is shown. Child
    // widgets that are windows of their own, such as dialogs, have separate coordinates and are
    // left out.
    void visit(QWidget* widget, PageChoice pages)
    {
        if (widget != window_ && (widget->isHidden() || widget->isWindow()))
            return;
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
        {
            visitTabs(tabs, pages);
            return;
        }
        if (auto* stack = qobject_cast<QStackedWidget*>(widget))
        {
            visitStack(stack, pages);
            return;
        }
        checkWidget(widget, pages);
        // Visiting a child can turn pages and run events, and that may delete its siblings. The
        // list is therefore copied beforehand and holds QPointers, which become null when their
        // widget goes.
        QList<QPointer<QWidget>> children;
        for (QObject* child : widget->children())
        {
            if (auto* childWidget = qobject_cast<QWidget*>(child))
                children.append(childWidget);
        }
        for (const QPointer<QWidget>& child : children)
        {
            if (!child.isNull())
                visit(child.data(), pages);
        }
    }

    // Call it once, after the walk: each call searches for overlaps again and would append the
    // same ones a second time.
    QList<TextFit> result()
    {
        findOverlaps();
        return problems_;
    }

  private:
    // Turning a page only posts layout requests and may start a rebuild. Both have to be worked
    // off before geometry is read, or the page would be measured at its old size.
    static void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // The tab bar is checked once, while the pages are visited one at a time as the current page,
    // because the stack inside hides the others and visit() skips hidden widgets. The page the
    // caller had selected is restored at the end.
    void visitTabs(QTabWidget* tabs, PageChoice pages)
    {
        QTabBar* bar = tabs->tabBar();
        if (!bar->isHidden())
            checkTabs(bar);
        const int current = tabs->currentIndex();
        for (int index = 0; index < tabs->count(); ++index)
        {
            tabs->setCurrentIndex(index);
            settle();
            PageChoice chosen = pages;
            // The tab widget stands for its internal stack as the key here, so texts of two tabs
            // are never compared for overlap.
            chosen.insert(tabs, index);
            if (QWidget* page = tabs->widget(index))
                visit(page, chosen);
        }
        tabs->setCurrentIndex(current);
        settle();
        // Corner widgets and the like beside the stack.
        for (QObject* child : tabs->children())
        {
            auto* childWidget = qobject_cast<QWidget*>(child);
            // The internal stack is skipped because its pages have just been visited, and the bar
            // because it was checked above. What remains belongs to no page and keeps the outer
            // page choice.
            if (childWidget != nullptr && childWidget != bar && qobject_cast<QStackedWidget*>(childWidget) == nullptr)
                visit(childWidget, pages);
        }
    }

    // The same walk as for tabs, without a bar. Stacks may nest: the choice then holds one entry
    // for each level, and a difference at one level is enough to keep two texts apart.
    void visitStack(QStackedWidget* stack, PageChoice pages)
    {
        const int current = stack->currentIndex();
        for (int index = 0; index < stack->count(); ++index)
        {
            stack->setCurrentIndex(index);
            settle();
            PageChoice chosen = pages;
            chosen.insert(stack, index);
            visit(stack->widget(index), chosen);
        }
        stack->setCurrentIndex(current);
        settle();
    }

    void report(const QWidget* widget, const QString& suffix, const QString& text, const QString& problem,
                int overflow)
    {
        QString name = path_Of(widget, window_);
        // The suffix tells apart the parts of one widget, such as "item 3" of a combo box or "tab
        // 1" of a bar.
        if (!suffix.isEmpty())
            name += QLatin1Char('/') + suffix;
        const QFont& font = widget->font();
        // The font goes into the message because the widths depend on it, and another machine may
        // substitute a different family. The point size reads -1 when the font was set in pixels.
        problems_.append(TextFit{name, text,
                                 problem + QStringLiteral(" [%1 %2pt %3]")
                                               .arg(font.family())
                                               .arg(font.pointSizeF())
                                               .arg(font.weight()),
                                 overflow});
    }

    // Widgets clipped away completely are not measured, though visit() still descends into their
    // children. The casts are tried in order and the first match decides.
    void checkWidget(QWidget* widget, const PageChoice& pages)
    {
        if (!shown(widget))
            return;
        if (auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, pages);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, pages);
        else if (auto* header = qobject_cast<QHeaderView*>(widget))
            checkHeader(header);
        else if (auto* combo = qobject_cast<QComboBox*>(widget))
            checkChoices(combo);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
        {
            // The bar of a tab widget belongs to visitTabs(); only a bar standing alone is checked
            // here.
            if (qobject_cast<QTabWidget*>(bar->parentWidget()) == nullptr)
                checkTabs(bar);
        }
    }

    // The part of the widget its parents let show, in window coordinates. The content of a scroll
    // area counts whole: scrolling brings any part of it into view.
    QRect shownArea(const QWidget* widget, const QRect& local) const
    {
        // Starts with the rectangle in window coordinates and cuts it by the widget and by each
        // ancestor below the window. A result without area means that nothing of it can be seen.
        QRect area(widget->mapTo(window_, local.topLeft()), local.size());
        for (const QWidget* w = widget; w != nullptr && w != window_; w = w->parentWidget())
        {
            area &= QRect(w->mapTo(window_, QPoint(0, 0)), w->size());
            const QWidget* parent = w->parentWidget();
            // Here w is the content of a scroll area and its parent the viewport, so the cutting
            // stops after the content's own frame. A label at y = 900 in a content 1000 px high
            // keeps its area in a viewport of 300 px; cut by the viewport it would count as not
            // shown and go unchecked.
            if (parent != nullptr && qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) != nullptr &&
                static_cast<QAbstractScrollArea*>(parent->parentWidget())->viewport() == parent)
                break;
        }
        return area;
    }

    // Whether the parents' frames let any of the widget show: tile rows below a short tile's frame do not.
    bool shown(const QWidget* widget) const { return !shownArea(widget, widget->rect()).isEmpty(); }

    // Keeps what the overlap search needs while the widget still exists; later page turns may
    // delete it. The area is cut to the part that can be seen, so text hidden by a frame cannot
    // collide.
    void remember(const QWidget* widget, const QRect& local, const PageChoice& pages)
    {
        QSet<const QWidget*> ancestors;
        for (const QWidget* w = widget->parentWidget(); w != nullptr; w = w->parentWidget())
            ancestors.insert(w);
        drawn_.append(DrawnText{widget, ancestors, path_Of(widget, window_), shownArea(widget, local), pages});
    }

    void checkLabel(QLabel* label, const PageChoice& pages)
    {
        // A label showing a picture or a movie has no text to fit.
        if (label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie() != nullptr)
            return;
        const QString text = label->text();
        const bool rich =
            label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (rich)
        {
            checkRichLabel(label, text);
            return;
        }
        const QFontMetrics metrics(label->font());
        // The room QLabel itself leaves for the text: margins on all sides, the indent on the aligned side.
        const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
        int indent = label->indent();
        // Follows QLabel's rule for an unset indent, which counts only when there is a frame. With
        // an "x" 8 px wide and a margin of 2 the indent is 4 px; a result of zero or less moves
        // nothing.
        if (indent < 0 && label->frameWidth() > 0)
            indent = metrics.horizontalAdvance(QLatin1Char('x')) - label->margin() * 2;
        if (indent > 0)
        {
            if (align & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (align & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (align & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (align & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }
        QSize need;
        if (label->wordWrap())
        {
            QString piece;
            // Wrapping cannot split a single word, so a word that is too wide would not show up in
            // the height. A piece of 52 px in a room of 40 px is reported with an overflow of 12.
            const int widest = widest_Unbreakable_Piece(label, text, &piece);
            if (widest > room.width())
                report(label, QString(), text,
                       QStringLiteral("word \"%1\" %2 px wide in %3 px").arg(piece).arg(widest).arg(room.width()),
                       widest - room.width());
            // The width is kept at 1 or more, since the room can shrink to nothing or below once
            // margins and indent are taken off.
            need = metrics.boundingRect(QRect(0, 0, std::max(room.width(), 1), LARGE), Qt::TextWordWrap | Qt::AlignLeft,
                                        text)
                       .size();
            if (need.height() > room.height())
                report(label, QString(), text,
                       QStringLiteral("wrapped %1 px high in %2 px (width %3)")
                           .arg(need.height())
                           .arg(room.height())
                           .arg(room.width()),
                       need.height() - room.height());
        }
        else
        {
            need = metrics.size(0, text);
            if (need.width() > room.width())
                report(label, QString(), text,
                       QStringLiteral("text %1 px wide in %2 px").arg(need.width()).arg(room.width()),
                       need.width() - room.width());
            // Several lines must all stand in the height; one line may run into the frame a little.
            if (text.contains(QLatin1Char('\n')) && need.height() > room.height() + metrics.descent())
                report(label, QString(), text,
                       QStringLiteral("%1 lines %2 px high in %3 px")
                           .arg(text.count(QLatin1Char('\n')) + 1)
                           .arg(need.height())
                           .arg(room.height()),
                       need.height() - room.height());
        }
        // The drawn size is capped at the room: a text that is too large is already reported and
        // should not claim its neighbour's space as well.
        const QSize drawn(std::min(need.width(), room.width()), std::min(need.height(), room.height()));
        remember(label, QStyle::alignedRect(Qt::LeftToRight, align, drawn, room), pages);
    }

    // Lets QLabel lay out the markup itself and compares its answer with the whole label, as both
    // include the margins. Rich texts are not remembered, so they take no part in the overlap
    // search.
    void checkRichLabel(QLabel* label, const QString& text)
    {
        if (label->wordWrap())
        {
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                report(label, QString(), text,
                       QStringLiteral("rich text %1 px high in %2 px").arg(need).arg(label->height()),
                       need - label->height());
            // The widest unbreakable piece of the shown text.
            QTextDocument document;
            document.setDefaultFont(label->font());
            // Going through a document removes the tags, which would otherwise be measured as
            // words.
            document.setHtml(text);
            QString piece;
            const int widest = widest_Unbreakable_Piece(label, document.toPlainText(), &piece);
            const int room = label->contentsRect().width() - 2 * label->margin();
            if (widest > room)
                report(label, QString(), text,
                       QStringLiteral("word \"%1\" %2 px wide in %3 px").arg(piece).arg(widest).arg(room),
                       widest - room);
            return;
        }
        // Without wrapping the size hint is the size of the unbroken text, and only its width is
        // compared.
        const QSize hint = label->sizeHint();
        if (hint.width() > label->width())
            report(label, QString(), text,
                   QStringLiteral("rich text %1 px wide in %2 px").arg(hint.width()).arg(label->width()),
                   hint.width() - label->width());
    }

    // Asks the style for the room inside the button, which depends on the kind of button and on
    // features such as a menu arrow. Texts are measured with their mnemonic marks, but those take
    // no width.
    void checkButton(QAbstractButton* button, const PageChoice& pages)
    {
        const QString text = shown_Text(button->text());
        if (text.isEmpty())
            return;
        // The option is filled by hand because the widgets' own initStyleOption() is protected;
        // the checks for combo boxes, tabs and headers do the same.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<QCheckBox*>(button) != nullptr)
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<QRadioButton*>(button) != nullptr)
            contents = QStyle::SE_RadioButtonContents;
        else if (auto* push = qobject_cast<QPushButton*>(button))
        {
            if (push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (push->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            if (push->menu() != nullptr)
                option.features |= QStyleOptionButton::HasMenu;
        }
        else
        {
            // Tool buttons and the like size themselves; their hint is their need.
            const QSize hint = button->sizeHint();
            if (hint.width() > button->width())
                report(button, QString(), text,
                       QStringLiteral("button %1 px wide in %2 px").arg(hint.width()).arg(button->width()),
                       hint.width() - button->width());
            return;
        }
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const QFontMetrics metrics(button->font());
        int need = metrics.size(Qt::TextShowMnemonic, button->text()).width();
        // The icon shares the room with the text, with a gap of 4 px: a text of 60 px and an icon
        // of 16 px need 80 px, which overflows a room of 75 px by 5.
        if (!button->icon().isNull())
            need += button->iconSize().width() + 4;
        if (need > room.width())
            report(button, QString(), text, QStringLiteral("text %1 px wide in %2 px").arg(need).arg(room.width()),
                   need - room.width());
        const int height = metrics.size(Qt::TextShowMnemonic, button->text()).height();
        // The height counts only for texts of several lines; a single line is let through, as in
        // labels.
        if (text.contains(QLatin1Char('\n')) && height > room.height())
            report(button, QString(), text, QStringLiteral("text %1 px high in %2 px").arg(height).arg(room.height()),
                   height - room.height());
        const QSize drawn(std::min(need, room.width()), std::min(height, room.height()));
        remember(button, QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn, room), pages);
    }

    // Any choice of a list may become the one shown in the closed box.
    void checkChoices(QComboBox* combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        // The edit field is what the frame and the arrow leave over. It does not depend on the
        // item, so it is computed once for the whole list.
        const QRect room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QFontMetrics metrics(combo->font());
        for (int index = 0; index < combo->count(); ++index)
        {
            const QString text = combo->itemText(index);
            int need = metrics.horizontalAdvance(text);
            if (!combo->itemIcon(index).isNull())
                need += combo->iconSize().width() + 4;
            if (need > room.width())
                report(combo, QStringLiteral("item %1").arg(index), text,
                       QStringLiteral("choice %1 px wide in %2 px").arg(need).arg(room.width()), need - room.width());
        }
    }

    void checkTabs(QTabBar* bar)
    {
        const QFontMetrics metrics(bar->font());
        for (int index = 0; index < bar->count(); ++index)
        {
            // A hidden tab keeps its index, so the numbers in the reports stay those of the bar.
            if (!bar->isTabVisible(index))
                continue;
            const QString text = shown_Text(bar->tabText(index));
            if (text.isEmpty())
                continue;
            QStyleOptionTab option;
            option.initFrom(bar);
            option.shape = bar->shape();
            option.text = bar->tabText(index);
            option.icon = bar->tabIcon(index);
            option.iconSize = bar->iconSize();
            // The style derives the text room from this rectangle, so it must be the tab's own and
            // not that of the whole bar, which initFrom() has set.
            option.rect = bar->tabRect(index);
            option.documentMode = bar->documentMode();
            const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            const int need = metrics.horizontalAdvance(text);
            if (need > room.width())
                report(bar, QStringLiteral("tab %1").arg(index), text,
                       QStringLiteral("tab text %1 px wide in %2 px").arg(need).arg(room.width()),
                       need - room.width());
        }
    }

    void checkHeader(QHeaderView* header)
    {
        QAbstractItemModel* model = header->model();
        if (model == nullptr)
            return;
        const int sections = header->orientation() == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < sections; ++section)
        {
            // Hidden or zero-width sections draw no text and would otherwise be reported for their
            // full width.
            if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
                continue;
            const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant fontData = model->headerData(section, header->orientation(), Qt::FontRole);
            // A font supplied by the model takes precedence over the header's, so a section the
            // model sets in bold is measured in bold.
            const QFont font = fontData.isValid() ? fontData.value<QFont>() : header->font();
            QStyleOptionHeader option;
            option.initFrom(header);
            option.orientation = header->orientation();
            option.section = section;
            option.text = text;
            option.textAlignment = header->defaultAlignment();
            // The section is placed at the origin, since only the size of the label's room is
            // used. The section size is its width in a horizontal header and its height in a
            // vertical one.
            option.rect = header->orientation() == Qt::Horizontal
                              ? QRect(0, 0, header->sectionSize(section), header->height())
                              : QRect(0, 0, header->width(), header->sectionSize(section));
            const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
            const QSize need = QFontMetrics(font).size(0, text);
            if (need.width() > room.width())
                report(header, QStringLiteral("section %1").arg(section), text,
                       QStringLiteral("header %1 px wide in %2 px").arg(need.width()).arg(room.width()),
                       need.width() - room.width());
            // The height may exceed the room by the font's descent, the same tolerance that labels
            // of several lines get.
            if (need.height() > room.height() + QFontMetrics(font).descent())
                report(header, QStringLiteral("section %1").arg(section), text,
                       QStringLiteral("header %1 px high in %2 px").arg(need.height()).arg(room.height()),
                       need.height() - room.height());
        }
    }

    // A widget inside another lies on top of it by design, so the pair is no overlap. The stored
    // pointers are only compared, which holds even when the widgets are gone.
    static bool related(const DrawnText& a, const DrawnText& b)
    {
        return a.ancestors.contains(b.widget) || b.ancestors.contains(a.widget);
    }

    void findOverlaps()
    {
        for (int i = 0; i < drawn_.size(); ++i)
        {
            // Starting at i + 1 takes each pair once and never a text with itself. The problem is
            // filed under the text met first in the walk and names the other one.
            for (int j = i + 1; j < drawn_.size(); ++j)
            {
                const DrawnText& a = drawn_[i];
                const DrawnText& b = drawn_[j];
                if (related(a, b) || !show_Together(a.pages, b.pages))
                    continue;
                // Advance boxes may share a pixel of side bearing without the glyphs touching.
                const QRect both = a.area.intersected(b.area);
                // An intersection of 1 px in either direction is ignored. One of 12x5 px is
                // reported with the smaller side, 5, as its overflow.
                if (both.width() <= 1 || both.height() <= 1)
                    continue;
                problems_.append(TextFit{a.path, QString(),
                       QStringLiteral("text overlaps that of %1 (%2x%3 px)")
                           .arg(b.path)
                           .arg(both.width())
                           .arg(both.height()),
                       std::min(both.width(), both.height())});
            }
        }
    }

    QWidget* window_;
    QList<TextFit> problems_;
    QList<DrawnText> drawn_;
};
} // namespace

QList<TextFit> texts_Not_Fitting(QWidget* window)
{
    // Polishing applies style sheets and with them the final fonts; the events after it let
    // pending layouts finish. Measuring earlier would compare the wrong font with the wrong
    // geometry.
    window->ensurePolished();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    FitCheck check(window);
    check.visit(window, PageChoice());
    return check.result();
}

// Cuts the text at the places where a line may break and returns the width of the widest piece in
// the widget's font. "Power on hours" is measured as "Power", "on" and "hours". An empty text
// gives 0 and leaves *piece untouched; the pointer may be null.
int widest_Unbreakable_Piece(const QWidget* widget, const QString& text, QString* piece)
{
    const QFontMetrics metrics(widget->font());
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int widest = 0;
    int start = 0;
    while (start < text.size())
    {
        int end = breaks.toNextBoundary();
        // The finder returns -1 when no boundary is left; taking the rest of the text then ends
        // the loop.
        if (end < 0)
            end = text.size();
        // A break falls after the space, which needs no room at the end of a line, so it is
        // trimmed before measuring.
        const QString part = text.mid(start, end - start).trimmed();
        const int width = metrics.horizontalAdvance(part);
        if (width > widest)
        {
            widest = width;
            if (piece != nullptr)
                *piece = part;
        }
        start = end;
    }
    return widest;
}
