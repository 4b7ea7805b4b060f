// A small HTTP server on 127.0.0.1 for the update tests. It answers GET
// requests from a table of canned responses (404 for anything else), one
// request per connection, and stops with the object.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;

namespace quillon::testing {

class TUpdateTestServer final : public QObject {
  Q_OBJECT
 public:
  struct Response {
    int status = 200;
    QByteArray body;
    // Bytes of the body sent before the server waits for Release; -1: all.
    qsizetype holdAfter = -1;
  };

  TUpdateTestServer();

  // http://127.0.0.1:<port><path>
  QString Url(const QString& path) const;
  void Serve(const QString& path, const Response& response);
  // Sends the rest of the held response.
  void Release();

  // The paths asked for, in order.
  QStringList requests;

 signals:
  // A response stopped at its holdAfter.
  void Held();

 private:
  void Answer(QTcpSocket* socket);

  QTcpServer m_server;
  QMap<QString, Response> m_responses;
  QPointer<QTcpSocket> m_held;
  QByteArray m_heldRest;
};

}  // namespace quillon::testing
