// Prints the accessibility tree of the running Qt programs as the desktop's assistive
// technologies see it (AT-SPI over D-Bus): one line per object, with its parent, role, state,
// place on the screen and name. The guest test reads from it what the program shows (tile texts)
// and where its buttons are, so that it can click them like a user.
//
// Usage: gui_a11y_probe [--app <application name>]
//        gui_a11y_probe --start
// Needs DBUS_SESSION_BUS_ADDRESS; the accessibility bus is asked of the session bus (org.a11y.Bus).
// --start brings the accessibility bus and its registry up and exits: a Qt program joins the bus
// only when it is there already at the program's start, and waits on the registry's answers.
// Output lines, tab-separated: id, parent id, role name, showing (0/1), x, y, width, height, name.
// Exit status 0 when at least one application answered, 1 otherwise.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace
{
const char kAccessible[] = "org.a11y.atspi.Accessible";
const char kComponent[] = "org.a11y.atspi.Component";
const char kRootPath[] = "/org/a11y/atspi/accessible/root";
const int kCallTimeoutMs = 5000;
const int kMaxObjects = 20000; // a cycle in a broken tree must not run for ever
const uint kStateShowing = 25; // AT-SPI state bits (atspi-constants.h)
const uint kCoordScreen = 0;

struct ObjectRef
{
    QString service;
    QString path;
};

QDBusMessage call(QDBusConnection& bus, const ObjectRef& ref, const char* interface, const char* method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(ref.service, ref.path, QString::fromLatin1(interface),
                                                          QString::fromLatin1(method));
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

QVariant first_Argument(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
    {
        return {};
    }
    return reply.arguments().first();
}

QString property_Text(QDBusConnection& bus, const ObjectRef& ref, const char* name)
{
    const QVariant value = first_Argument(call(bus, ref, "org.freedesktop.DBus.Properties", "Get",
                                               {QString::fromLatin1(kAccessible), QString::fromLatin1(name)}));
    return value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant().toString() : value.toString();
}

QList<ObjectRef> children_Of(QDBusConnection& bus, const ObjectRef& ref)
{
    QList<ObjectRef> children;
    const QVariant value = first_Argument(call(bus, ref, kAccessible, "GetChildren"));
    if (!value.canConvert<QDBusArgument>())
    {
        return children;
    }
    const QDBusArgument argument = value.value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd())
    {
        ObjectRef child;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        children.append(child);
    }
    argument.endArray();
    return children;
}

bool is_Showing(QDBusConnection& bus, const ObjectRef& ref)
{
    const QVariant value = first_Argument(call(bus, ref, kAccessible, "GetState"));
    QList<uint> words;
    if (value.canConvert<QDBusArgument>())
    {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument >> words;
    }
    return words.size() > 0 && (words.at(0) & (1u << kStateShowing)) != 0;
}

QString extents_Of(QDBusConnection& bus, const ObjectRef& ref)
{
    const QVariant value = first_Argument(call(bus, ref, kComponent, "GetExtents", {QVariant(kCoordScreen)}));
    int x = 0, y = 0, width = 0, height = 0;
    if (value.canConvert<QDBusArgument>())
    {
        const QDBusArgument argument = value.value<QDBusArgument>();
        argument.beginStructure();
        argument >> x >> y >> width >> height;
        argument.endStructure();
    }
    return QStringLiteral("%1\t%2\t%3\t%4").arg(x).arg(y).arg(width).arg(height);
}

QString one_Line(QString text)
{
    return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

// The accessibility bus is a bus of its own; the session bus tells its address.
bool connect_Accessibility_Bus(QDBusConnection* bus)
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                          QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QString address =
        first_Argument(QDBusConnection::sessionBus().call(message, QDBus::Block, kCallTimeoutMs)).toString();
    if (address.isEmpty())
    {
        return false;
    }
    *bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    return bus->isConnected();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString wantedApp;
    bool startOnly = false;
    const QStringList arguments = application.arguments();
    for (int index = 1; index < arguments.size(); ++index)
    {
        if (arguments.at(index) == QLatin1String("--app") && index + 1 < arguments.size())
        {
            wantedApp = arguments.at(++index);
        }
        else if (arguments.at(index) == QLatin1String("--start"))
        {
            startOnly = true;
        }
        else
        {
            err << "usage: gui_a11y_probe [--app <application name>] | --start\n";
            return 2;
        }
    }

    QDBusConnection bus(QStringLiteral("none"));
    if (!connect_Accessibility_Bus(&bus))
    {
        err << "no accessibility bus (is a session bus running?)\n";
        return 1;
    }
    if (startOnly)
    {
        const QDBusReply<void> started = bus.interface()->startService(QStringLiteral("org.a11y.atspi.Registry"));
        if (!started.isValid())
        {
            err << "the registry did not start: " << started.error().message() << '\n';
            return 1;
        }
        return 0;
    }
    // Every client of the bus that answers for an accessible root is an application; asking
    // each directly needs no registry daemon.
    const QStringList names = bus.interface()->registeredServiceNames().value();
    int applications = 0;
    QString skippedText;
    QTextStream skipped(&skippedText);
    int nextId = 0;
    for (const QString& name : names)
    {
        if (!name.startsWith(QLatin1Char(':')))
        {
            continue;
        }
        const ObjectRef root{name, QString::fromLatin1(kRootPath)};
        const QString appName = property_Text(bus, root, "Name");
        const QString rootRole = first_Argument(call(bus, root, kAccessible, "GetRoleName")).toString();
        // The registry's desktop lists the applications again: only their own roots are walked.
        if (appName.isEmpty() || rootRole != QLatin1String("application") ||
            (!wantedApp.isEmpty() && appName != wantedApp))
        {
            skipped << name << " (" << rootRole << " '" << appName << "') ";
            continue;
        }
        ++applications;
        QList<QPair<ObjectRef, int>> pending{{root, -1}};
        QSet<QString> seen;
        while (!pending.isEmpty() && nextId < kMaxObjects)
        {
            const QPair<ObjectRef, int> item = pending.takeFirst();
            const QString key = item.first.service + item.first.path;
            if (seen.contains(key))
            {
                continue;
            }
            seen.insert(key);
            const int id = nextId++;
            const QString role = first_Argument(call(bus, item.first, kAccessible, "GetRoleName")).toString();
            out << id << '\t' << item.second << '\t' << one_Line(role) << '\t' << (is_Showing(bus, item.first) ? 1 : 0)
                << '\t' << extents_Of(bus, item.first) << '\t' << one_Line(property_Text(bus, item.first, "Name"))
                << '\n';
            const QList<ObjectRef> children = children_Of(bus, item.first);
            for (int child = children.size() - 1; child >= 0; --child)
            {
                pending.prepend({children.at(child), id}); // depth first, in the children's order
            }
        }
    }
    out.flush();
    if (applications == 0)
    {
        skipped.flush();
        err << "no application answered; clients of the accessibility bus: " << skippedText << '\n';
    }
    return applications > 0 ? 0 : 1;
}
