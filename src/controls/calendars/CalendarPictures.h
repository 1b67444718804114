#pragma once

class PictureRegistry;

/// The sketch theme's calendar drawings: the month sheet, the phone's month view, the calendar's border and
/// the date chooser's field box and calendar button.
namespace CalendarPictures {

void registerAll(PictureRegistry& registry);

} // namespace CalendarPictures
