#pragma once

#include <QImage>
#include <QObject>
#include <QTimer>

#include <memory>

/// The device camera, for one still picture at a time. Without a camera (or without the multimedia
/// library) `isAvailable` is false and `capture` reports a failure at once.
class DeviceCamera final : public QObject {
    Q_OBJECT

public:
    /// How long a still may take before the capture counts as failed.
    static constexpr int kTimeoutMs = 15000;

    explicit DeviceCamera(QObject* parent = nullptr);
    ~DeviceCamera() override;

    static bool isAvailable();

    /// Starts the default camera and takes one still; a capture still pending is dropped first.
    void capture();
    /// Drops a pending capture and stops the camera; nothing is reported for it.
    void cancel();
    bool isCapturing() const { return session != nullptr; }

Q_SIGNALS:
    void captured(const QImage& picture);
    void failed();

private:
    struct Session;
    void finish();

    std::unique_ptr<Session> session;
    QTimer timeout;
};
