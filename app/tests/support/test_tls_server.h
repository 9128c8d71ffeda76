#pragma once
// A local HTTPS server for the release-feed tests, with a certificate authority made at test time
// (openssl). Nothing but the test trusts that authority.
#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTcpServer>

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
