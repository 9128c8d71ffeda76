#pragma once
// A local HTTPS server for the release-feed tests, with a certificate authority made at test time
// (openssl). Nothing but the test trusts that authority.
#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>
#include <QTemporaryDir>

#include <memory>

// A CA and a server certificate for "localhost" (DNS name only) signed by it.
struct TestCertificates
{
    QSslCertificate authority;
    QSslCertificate server;
    QSslKey serverKey;

    // Makes them in the directory; false when openssl is missing or fails.
    bool make(const QString& directory);
};

// Answers every request with the same prepared HTTP response and closes the connection, or, when
// silent, completes the TLS handshake and never answers.
class TestTlsServer : public QTcpServer
{
    Q_OBJECT

  public:
    explicit TestTlsServer(const TestCertificates& certificates, QObject* parent = nullptr);

    // Listens on 127.0.0.1 at a free port.
    bool start();
    // "localhost:<port>", the feed host setting that reaches this server.
    QString hostSetting() const;

    void setResponse(int status, const QByteArray& reason, const QByteArray& body,
                     const QByteArray& extraHeaders = QByteArray());
    void setSilent(bool silent) { silent_ = silent; }

    // The request heads seen so far (up to the blank line).
    const QList<QByteArray>& requests() const { return requests_; }

  signals:
    void requestSeen();

  protected:
    void incomingConnection(qintptr descriptor) override;

  private:
    TestCertificates certificates_;
    QByteArray response_;
    bool silent_ = false;
    QList<QByteArray> requests_;
};

// A started server whose authority, while this lives, is the only one this process trusts; the
// trust the process had before comes back at the end.
class TrustedTestServer
{
  public:
    TrustedTestServer() = default;
    ~TrustedTestServer();
    TrustedTestServer(const TrustedTestServer&) = delete;
    TrustedTestServer& operator=(const TrustedTestServer&) = delete;

    // Empty when the server runs and is trusted; otherwise what failed.
    QString start();
    TestTlsServer& server() { return *server_; }
    // The trust of the process without the test authority.
    const QSslConfiguration& untrusting() const { return original_; }

  private:
    QTemporaryDir directory_;
    TestCertificates certificates_;
    std::unique_ptr<TestTlsServer> server_;
    QSslConfiguration original_;
    bool trusted_ = false;
};
