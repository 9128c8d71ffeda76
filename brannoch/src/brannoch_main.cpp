// Brannoch: a small window that sets the system date and time.

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/fl_ask.H>

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "brannoch_commands.h"
#include "brannoch_fields.h"
#include "brannoch_process.h"
#include "brannoch_step.h"

// The same value as main returns when the date cannot be read at startup.
#define EXIT_CANCELLED 1
// Distinct from Cancel, so a caller can tell a refused clock change from a user's choice.
#define EXIT_COMMAND_FAILED 2

// A 1023-byte read of the date command's first line.
#define DATE_LINE_MAX_CHARS 1022

// NULL until main creates the widgets. The window owns them, and the callbacks reach them through
// these pointers.
static Fl_Input* yearInput = NULL;
static Fl_Input* monthInput = NULL;
static Fl_Input* dayInput = NULL;
static Fl_Input* hourInput = NULL;
static Fl_Input* minuteInput = NULL;

// Declared ahead because addButton needs it before its definition.
void buttonCallback(Fl_Widget* widget, void* userData);

// Turns the field id of a step button into its widget. FIELD_COUNT is no field and gives NULL.
static Fl_Input* fieldInput(DateFieldId field)
{
    switch (field)
    {
    case FIELD_YEAR:
        return yearInput;
    case FIELD_MONTH:
        return monthInput;
    case FIELD_DAY:
        return dayInput;
    case FIELD_HOUR:
        return hourInput;
    case FIELD_MINUTE:
        return minuteInput;
    case FIELD_COUNT:
        break;
    }
    return NULL;
}

static std::string inputText(const Fl_Input* input)
{
    const char* text = input->value();
    return text != NULL ? text : "";
}

// Must be called between the creation of the window and window->end(), so that the new button
// becomes its child. Only the pointer to name is kept, so name has to outlive the button, as a
// literal does.
static void addButton(int x, int y, int w, const char* label, const char* name)
{
    Fl_Button* button = new Fl_Button(x, y, w, 25, gettext(label));
    button->callback(buttonCallback, static_cast<void*>(const_cast<char*>(name)));
}

// Runs one command of the clock change; on failure tells the user which one and why.
static bool runClockCommand(const std::vector<std::string>& argv, const char* what)
{
    CommandResult result = runCommand(argv);
    if (commandSucceeded(result))
    {
        return true;
    }
    // Applies to the next dialog only, so it is set right before each alert.
    fl_message_title(gettext("Brannoch"));
    fl_alert("%s\n\"%s\": %s", what, commandText(argv).c_str(), describeCommandResult(result).c_str());
    return false;
}

// Either returns with the window still open, when a field fails the check, or ends the process
// with 0 or EXIT_COMMAND_FAILED.
static void okPressed()
{
    DateFields fields;
    fields.year = inputText(yearInput);
    fields.month = inputText(monthInput);
    fields.day = inputText(dayInput);
    fields.hour = inputText(hourInput);
    fields.minute = inputText(minuteInput);
    if (!fieldsAreValid(fields))
    {
        // Nothing has been run yet, and the user can go on editing. A month typed as "3" ends
        // here, since two digits are required.
        return;
    }
    // The window does not react while the commands run: each is waited for here.
    if (!runClockCommand(dateSetCommand(fields), "Setting the system date and time failed."))
    {
        exit(EXIT_COMMAND_FAILED);
    }
    // Has to follow the setting of the system clock, because it copies that clock. If it fails,
    // the system clock keeps the new time.
    if (!runClockCommand(hwclockCommand(), "The system clock was set, but copying it to the hardware clock failed."))
    {
        exit(EXIT_COMMAND_FAILED);
    }
    exit(0);
}

// Tells the buttons apart by the name in their user data; a name that is neither cancel, ok nor an
// arrow button does nothing.
void buttonCallback(Fl_Widget* widget, void* userData)
{
    (void)widget;
    const char* name = userData != NULL ? static_cast<const char*>(userData) : "";
    if (strcmp(name, "cancel") == 0)
    {
        exit(EXIT_CANCELLED);
    }
    const StepButton* step = findStepButton(name);
    if (step != NULL)
    {
        Fl_Input* input = fieldInput(step->field);
        // Works on whatever the user has typed: text without a number counts as 0 before the step.
        std::string text = stepValue(inputText(input), step->op, step->lowest, step->highest, step->width);
        input->value(text.c_str());
        return;
    }
    if (strcmp(name, "ok") == 0)
    {
        okPressed();
    }
}

int main(int argc, char** argv)
{
    // Comes before the first gettext call, which picks its translation by the locale set here.
    setlocale(LC_ALL, "");
    bindtextdomain("lindrox", "/usr/local/share/locale");
    textdomain("lindrox");

    // Creation order is the focus order.
    std::unique_ptr<Fl_Double_Window> window(new Fl_Double_Window(195, 195, gettext("Brannoch")));
    yearInput = new Fl_Input(60, 11, 60, 25, gettext("Year:"));
    addButton(125, 10, 25, "@<", "yearDown");
    addButton(155, 10, 25, "@>", "yearUp");
    monthInput = new Fl_Input(60, 40, 60, 25, gettext("Month:"));
    addButton(125, 39, 25, "@<", "monthDown");
    addButton(155, 39, 25, "@>", "monthUp");
    dayInput = new Fl_Input(60, 70, 60, 25, gettext("Day:"));
    addButton(125, 69, 25, "@<", "dayDown");
    addButton(155, 69, 25, "@>", "dayUp");
    hourInput = new Fl_Input(60, 100, 60, 25, gettext("Hour:"));
    addButton(125, 99, 25, "@<", "hourDown");
    addButton(155, 99, 25, "@>", "hourUp");
    minuteInput = new Fl_Input(60, 130, 60, 25, gettext("Min:"));
    addButton(125, 129, 25, "@<", "minDown");
    addButton(155, 129, 25, "@>", "minUp");
    addButton(28, 163, 64, "&OK", "ok");
    addButton(103, 163, 64, "&Cancel", "cancel");
    // Closes the group, so widgets created later would not land in this window.
    window->end();

    std::string line;
    // Done before the window is shown, so a failure ends the program with a message on stderr and
    // no window.
    switch (readCommandFirstLine(dateReadCommand(), DATE_LINE_MAX_CHARS, &line))
    {
    case READ_LINE_PIPE_FAILED:
        std::cerr << "popen failed" << std::endl;
        return 1;
    case READ_LINE_NO_OUTPUT:
        std::cerr << "popen results returned NULL" << std::endl;
        return 1;
    case READ_LINE_OK:
        break;
    }
    DateFields fields;
    if (!parseDateLine(line, &fields))
    {
        // Drops the line end so that the closing quote stays on the same line.
        if (!line.empty() && line.back() == '\n')
        {
            line.pop_back();
        }
        std::cerr << "date output too short: \"" << line << "\"" << std::endl;
        return 1;
    }
    yearInput->value(fields.year.c_str());
    monthInput->value(fields.month.c_str());
    dayInput->value(fields.day.c_str());
    hourInput->value(fields.hour.c_str());
    minuteInput->value(fields.minute.c_str());

    window->show(argc, argv);
    // Returns once the window is closed, without passing through buttonCallback; OK and Cancel
    // leave through exit() instead.
    int result = Fl::run();
    // Deletes the window and its child widgets, after which the static input pointers must not be
    // used.
    window.reset();
    return result;
}
