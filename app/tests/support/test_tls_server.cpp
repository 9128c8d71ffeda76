// The local HTTPS server and its certificates.
#include "test_tls_server.h"

#include "app_test_files.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>

namespace
{
// Runs openssl inside the directory, which lets the callers pass bare file names. True only after
// a normal exit with code 0.
bool run_Openssl(const QString& directory, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (program.isEmpty())
    {
        return false;
    }
    QProcess process;
    process.setWorkingDirectory(directory);
    // Both output channels are merged so that the warning below can show everything openssl
    // printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(-1);
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    {
        qWarning("openssl %s: %s", qPrintable(arguments.join(QLatin1Char(' '))), process.readAll().constData());
        return false;
    }
    return true;
}

QSslCertificate read_Certificate(const QString& path)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(path);
    // A file that is missing or holds no certificate gives a null certificate, which make() tests
    // for at its end.
    return certificates.isEmpty() ? QSslCertificate() : certificates.first();
}
} // namespace

bool TestCertificates::make(const QString& directory)
{
    // Shared by both requests, so each makes its own P-256 key. -nodes leaves the key files
    // unencrypted, and they can be read back without a passphrase.
    const QStringList curve = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // The steps build on each other's files and stop at the first failure: a self-signed
    // authority, the server's key and request, the extension file, then the server certificate
    // signed by the authority. The extensions are passed at the signing step, which is where they
    // enter the certificate.
    const bool made =
        run_Openssl(directory,
                    QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + curve +
                        QStringList{QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                                    QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                                    QStringLiteral("-subj"), QStringLiteral("/CN=Drevane test authority"),
                                    QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                    QStringLiteral("-addext"),
                                    QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}) &&
        run_Openssl(directory, QStringList{QStringLiteral("req")} + curve +
                                   QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                               QStringLiteral("-out"), QStringLiteral("server.csr"),
                                               QStringLiteral("-subj"), QStringLiteral("/CN=localhost")}) &&
        write_Whole_File(directory + QStringLiteral("/server.ext"),
                         "subjectAltName=DNS:localhost\nbasicConstraints=CA:FALSE\n"
                         "keyUsage=critical,digitalSignature\nextendedKeyUsage=serverAuth\n") &&
        run_Openssl(directory, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                                QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                                QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                                QStringLiteral("-out"), QStringLiteral("server.crt"), QStringLiteral("-days"),
                                QStringLiteral("2"), QStringLiteral("-extfile"), QStringLiteral("server.ext")});
    if (!made)
    {
        return false;
    }
    authority = read_Certificate(directory + QStringLiteral("/ca.crt"));
    server = read_Certificate(directory + QStringLiteral("/server.crt"));
    // The algorithm has to match the "ec" key type requested above, or the key comes out null and
    // make() fails.
    serverKey = QSslKey(read_Whole_File(directory + QStringLiteral("/server.key")), QSsl::Ec);
    return !authority.isNull() && !server.isNull() && !serverKey.isNull();
}

TestTlsServer::TestTlsServer(const TestCertificates& certificates, QObject* parent)
    : QTcpServer(parent), certificates_(certificates)
{
    // Gives the server a valid reply from the start, for tests that never set one.
    setResponse(200, "OK", "{}");
}

bool TestTlsServer::start()
{
    // Port 0 lets the system pick a free port, so servers running side by side do not collide.
    // Only this machine can connect.
    return listen(QHostAddress::LocalHost, 0);
}

QString TestTlsServer::hostSetting() const
{
    // The host is given by name because the certificate is issued for DNS:localhost; a numeric
    // address would not match it. The port is known only after start().
    return QStringLiteral("localhost:%1").arg(serverPort());
}

void TestTlsServer::setResponse(int status, const QByteArray& reason, const QByteArray& body,
                                const QByteArray& extraHeaders)
{
    // The length is counted in bytes from the body, so "{}" gives 2. Each line in extraHeaders
    // must bring its own "\r\n", as the blank line that ends the headers follows directly.
    response_ = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Type: application/json\r\n" +
                "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
                "\r\n" + body;
}

void TestTlsServer::incomingConnection(qintptr descriptor)
{
    // Takes the place of the plain socket that QTcpServer would create, because the connection
    // must be encrypted from its first byte.
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(descriptor))
    {
        delete socket;
        return;
    }
    socket->setLocalCertificate(certificates_.server);
    socket->setPrivateKey(certificates_.serverKey);
    // One buffer for each connection, kept outside the lambda because a request may arrive over
    // several readyRead signals.
    auto* received = new QByteArray();
    connect(socket, &QObject::destroyed, this, [received] { delete received; });
    connect(socket, &QSslSocket::readyRead, this, [this, socket, received] {
        received->append(socket->readAll());
        // The blank line marks the end of the headers. If a first read brings only half of them,
        // the result is -1 and the bytes wait for the next read.
        const int end = received->indexOf("\r\n\r\n");
        if (end < 0)
        {
            return;
        }
        // Only the request line and headers are kept; whatever came after the blank line is
        // dropped by the clear.
        requests_.append(received->left(end));
        received->clear();
        // Emitted after the request is stored, so a directly connected slot already finds it in
        // requests_.
        emit requestSeen();
        // When silent, the request is still recorded but the connection stays open without a
        // reply, leaving the client waiting.
        if (!silent_)
        {
            socket->write(response_);
            // The socket closes only after the pending reply has been written out, in keeping with
            // the "Connection: close" header.
            socket->disconnectFromHost();
        }
    });
    // Deletion is deferred because the socket is still emitting its own signal at this point.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    // A failed handshake (the client refused the certificate) just drops the connection.
    connect(socket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), socket, [] {});
    // Comes last, since the handshake needs the certificate and key, and the handlers should be
    // connected before data arrives.
    socket->startServerEncryption();
}

TrustedTestServer::~TrustedTestServer()
{
    // The flag is set only once the default has been replaced. After a start() that failed
    // earlier, original_ holds no saved configuration and must not be installed.
    if (trusted_)
    {
        QSslConfiguration::setDefaultConfiguration(original_);
    }
}

// Returns an empty text on success, otherwise the reason, which a test can show when it skips or
// fails.
QString TrustedTestServer::start()
{
    if (!QSslSocket::supportsSsl())
    {
        return QStringLiteral("Qt finds no TLS library");
    }
    if (!directory_.isValid() || !certificates_.make(directory_.path()))
    {
        return QStringLiteral("openssl could not make the certificates");
    }
    // The server is created only after make() has filled in the certificates it presents.
    server_ = std::make_unique<TestTlsServer>(certificates_);
    if (!server_->start())
    {
        return QStringLiteral("the server cannot listen");
    }
    original_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original_;
    // Replaces the whole list of authorities, so while this is in force connections using the
    // default configuration accept only certificates from the test authority. The default applies
    // to the whole process, which is why the destructor puts the old one back.
    trusting.setCaCertificates({certificates_.authority});
    QSslConfiguration::setDefaultConfiguration(trusting);
    trusted_ = true;
    return QString();
}
