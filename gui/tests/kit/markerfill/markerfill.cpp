// Build tool of the GUI tests: fills a catalogue that lupdate wrote from the GUI's sources and forms
// so that every text translates to "[<context>]<text>". A test that sees the marker knows the text
// went through the translator under that context.
// Usage: markerfill <in.ts> <out.ts>
#include <QDomDocument>
#include <QFile>
#include <QTextStream>

namespace
{
// A QDomElement is a handle to a shared node, so changes made through this by-value parameter
// reach the document.
void set_Text(QDomElement element, const QString& text)
{
    while (element.hasChildNodes())
    {
        element.removeChild(element.firstChild());
    }
    element.appendChild(element.ownerDocument().createTextNode(text));
}

void fill_Message(QDomElement message, const QString& context)
{
    // In the context "MainWindow" the source "Save" becomes "[MainWindow]Save".
    const QString marked = QLatin1Char('[') + context + QLatin1Char(']') +
                           message.firstChildElement(QStringLiteral("source")).text();
    QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
    // A message without a translation element gets one, attached to the message so that it is
    // written out.
    if (translation.isNull())
    {
        translation = message.ownerDocument().createElement(QStringLiteral("translation"));
        message.appendChild(translation);
    }
    // The attribute carries marks such as "unfinished" or "obsolete"; without it the message
    // counts as finished.
    translation.removeAttribute(QStringLiteral("type"));
    QDomElement form = translation.firstChildElement(QStringLiteral("numerusform"));
    if (form.isNull())
    {
        // Plural forms have to be looked for first: set_Text() removes all children and would
        // delete the numerusform elements.
        set_Text(translation, marked);
        return;
    }
    // The plural forms all get the same marked text, so the marker shows whatever number is
    // translated.
    for (; !form.isNull(); form = form.nextSiblingElement(QStringLiteral("numerusform")))
    {
        set_Text(form, marked);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        QTextStream(stderr) << "usage: markerfill <in.ts> <out.ts>\n";
        // A wrong call returns 2, a file that cannot be read or written returns 1.
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QDomDocument document;
    if (!input.open(QIODevice::ReadOnly) || !document.setContent(&input))
    {
        QTextStream(stderr) << "markerfill: cannot read " << input.fileName() << "\n";
        return 1;
    }
    // Filling messages adds no context elements, so the list keeps its size during the loop.
    const QDomNodeList contexts = document.elementsByTagName(QStringLiteral("context"));
    for (int c = 0; c < contexts.size(); ++c)
    {
        const QDomElement context = contexts.at(c).toElement();
        const QString name = context.firstChildElement(QStringLiteral("name")).text();
        for (QDomElement message = context.firstChildElement(QStringLiteral("message")); !message.isNull();
             message = message.nextSiblingElement(QStringLiteral("message")))
        {
            // The name is read once per context and passed on to each message directly below it.
            fill_Message(message, name);
        }
    }
    QFile output(QString::fromLocal8Bit(argv[2]));
    // The output is opened, and thereby truncated, only after the input was parsed, so unreadable
    // input leaves an existing output file as it was.
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(document.toByteArray(1)) < 0)
    {
        QTextStream(stderr) << "markerfill: cannot write " << output.fileName() << "\n";
        return 1;
    }
    return 0;
}
