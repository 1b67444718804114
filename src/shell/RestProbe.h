#pragma once

class QWidget;

/// Whether the application is at rest: start-up is over, no busy overlay is up, no animation runs in the
/// window or between the editor's screens and no network request is under way. Scripted drivers wait for it after every
/// step.
namespace RestProbe {

bool isAtRest(const QWidget* window);

} // namespace RestProbe
