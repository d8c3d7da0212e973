#include "platform/SingleInstance.h"

#include "platform/Guarded.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace {

constexpr int AnswerTimeoutMs = 10000;
constexpr char TakenAnswer = '+';

QString runtimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    // A folder of the user's own in the shared temporary folder.
    return QDir::tempPath() + QStringLiteral("/videoconverter-%1").arg(getuid());
}

void makePrivateFolder(const QString& folder)
{
    if (QDir(folder).exists())
        return;
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The running window answers once it has the files; a window that hangs
// must not keep this start waiting forever.
bool handOver(const QString& socketPath, const QStringList& files, bool* connected)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    *connected = socket.waitForConnected(AnswerTimeoutMs);
    if (!*connected)
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << files;
    socket.write(message);
    socket.flush();
    while (socket.bytesAvailable() == 0) {
        if (!socket.waitForReadyRead(AnswerTimeoutMs))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == TakenAnswer;
}

} // namespace

SingleInstance::SingleInstance(const QString& settingsFile, QObject* parent)
    : QObject(parent), m_socketPath(socketPath(settingsFile))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::socketPath(const QString& settingsFile)
{
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(settingsFile).toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return runtimeFolder() + QStringLiteral("/VideoConverter-") + QString::fromLatin1(key);
}

SingleInstance::Start SingleInstance::claim(const QStringList& files)
{
    makePrivateFolder(runtimeFolder());
    // Two starts at once (a file manager opening several files one by one)
    // take turns: the one that finds no window listens before the other looks.
    QLockFile lock(m_socketPath + QStringLiteral(".lock"));
    lock.tryLock(AnswerTimeoutMs);
    bool connected = false;
    if (handOver(m_socketPath, files, &connected))
        return Start::HandedOver;
    if (connected)
        return Start::NoAnswer;
    // Nobody answers on the socket: whatever file is left there belongs to a
    // window that ended without removing it.
    QLocalServer::removeServer(m_socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server.get(), &QLocalServer::newConnection, this, guarded([this] { takeConnection(); }));
    if (!m_server->listen(m_socketPath))
        qWarning("Later starts cannot hand their files to this window: %s", qUtf8Printable(m_server->errorString()));
    return Start::First;
}

void SingleInstance::takeConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, guarded([this, socket] {
                    QDataStream stream(socket);
                    stream.startTransaction();
                    QStringList files;
                    stream >> files;
                    if (!stream.commitTransaction())
                        return; // the rest of the message is on its way
                    socket->putChar(TakenAnswer);
                    socket->flush();
                    socket->disconnectFromServer();
                    emit filesHandedOver(files);
                }));
    }
}
