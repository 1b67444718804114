/*
 * Takes one still at a time: `capture` builds a session on the heap and starts the camera, a
 * readiness signal triggers the shot, and the picture, an error or the timeout ends it. Each
 * ending calls `finish` before it emits, so a receiver can start the next capture from its slot.
 * The session pointer is the state: non-null means a capture is pending.
 */
#include "platform/DeviceCamera.h"

#ifdef PLANDRA_HAVE_MULTIMEDIA
#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#endif

struct DeviceCamera::Session {
#ifdef PLANDRA_HAVE_MULTIMEDIA
    QMediaCaptureSession capture;
    QCamera camera;
    QImageCapture still;
    // Set just before the shot is requested, so that a later readiness change does not request a
    // second one.
    bool asked = false;
#endif
};

DeviceCamera::DeviceCamera(QObject* parent)
    : QObject(parent)
{
    timeout.setSingleShot(true);
    timeout.setInterval(kTimeoutMs);
    connect(&timeout, &QTimer::timeout, this, [this] {
        finish();
        Q_EMIT failed();
    });
}

DeviceCamera::~DeviceCamera()
{
    timeout.stop();
    session.reset();
}

bool DeviceCamera::isAvailable()
{
#ifdef PLANDRA_HAVE_MULTIMEDIA
    return !QMediaDevices::videoInputs().isEmpty();
#else
    return false;
#endif
}

void DeviceCamera::capture()
{
    finish();
    if (!isAvailable()) {
        Q_EMIT failed();
        return;
    }
#ifdef PLANDRA_HAVE_MULTIMEDIA
    session = std::make_unique<Session>();
    Session& s = *session;
    s.capture.setCamera(&s.camera);
    s.capture.setImageCapture(&s.still);
    const auto takeWhenReady = [this] {
        if (!session || session->asked || !session->still.isReadyForCapture())
            return;
        session->asked = true;
        session->still.capture();
    };
    connect(&s.still, &QImageCapture::readyForCaptureChanged, this, takeWhenReady);
    connect(&s.still, &QImageCapture::imageCaptured, this, [this](int, const QImage& picture) {
        finish();
        if (picture.isNull())
            Q_EMIT failed();
        else
            Q_EMIT captured(picture);
    });
    connect(&s.still, &QImageCapture::errorOccurred, this, [this] {
        finish();
        Q_EMIT failed();
    });
    connect(&s.camera, &QCamera::errorOccurred, this, [this] {
        finish();
        Q_EMIT failed();
    });
    // Runs before the camera starts: an error raised inside `start` then stops the timer through
    // `finish`, instead of leaving it to report a second failure.
    timeout.start();
    s.camera.start();
    // The still may be ready already, and then no change signal would come.
    takeWhenReady();
#endif
}

void DeviceCamera::cancel()
{
    finish();
}

void DeviceCamera::finish()
{
    timeout.stop();
    if (!session)
        return;
    // The session's parts are still emitting when a handler ends it: delete it once they have returned.
    Session* ending = session.release();
#ifdef PLANDRA_HAVE_MULTIMEDIA
    // Disconnected before the stop, so that signals the stop causes are not reported for a capture
    // already over.
    QObject::disconnect(&ending->still, nullptr, this, nullptr);
    QObject::disconnect(&ending->camera, nullptr, this, nullptr);
    ending->camera.stop();
#endif
    QTimer::singleShot(0, [ending] { delete ending; });
}
