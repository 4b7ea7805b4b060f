#include "update/testsupport/UpdateTestServer.h"

#include <QTcpSocket>

namespace quillon::testing {

namespace {
// A request head larger than this is not one of the program's requests.
constexpr qsizetype kMaxRequestHead = 16384;
}  // namespace

TUpdateTestServer::TUpdateTestServer() {
  m_server.listen(QHostAddress::LocalHost);
  connect(&m_server, &QTcpServer::newConnection, this, [this] {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
      socket->setParent(this);
      connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Answer(socket); });
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
  });
}

QString TUpdateTestServer::Url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
}

void TUpdateTestServer::Serve(const QString& path, const Response& response) { m_responses[path] = response; }

void TUpdateTestServer::Answer(QTcpSocket* socket) {
  if (socket->property("answered").toBool()) return;
  const QByteArray head = socket->peek(kMaxRequestHead);
  if (!head.contains("\r\n\r\n")) {
    if (head.size() >= kMaxRequestHead) socket->abort();
    return;
  }
  socket->setProperty("answered", true);
  const QList<QByteArray> requestLine = head.left(head.indexOf("\r\n")).split(' ');
  const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
  requests.append(path);
  const auto found = m_responses.constFind(path);
  const Response response = found != m_responses.cend() ? *found : Response{404, "not found", -1};
  socket->write("HTTP/1.1 " + QByteArray::number(response.status) + " Canned\r\nContent-Length: " +
                QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n");
  if (response.holdAfter >= 0 && response.holdAfter < response.body.size()) {
    socket->write(response.body.left(response.holdAfter));
    m_held = socket;
    m_heldRest = response.body.mid(response.holdAfter);
    emit Held();
    return;
  }
  socket->write(response.body);
  socket->disconnectFromHost();
}

void TUpdateTestServer::Release() {
  if (!m_held) return;
  m_held->write(m_heldRest);
  m_held->disconnectFromHost();
  m_held.clear();
}

}  // namespace quillon::testing
