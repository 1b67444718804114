#pragma once

class PictureRegistry;

/// The drawings of the field kinds in the sketch theme: the numeric stepper's two button borders and the
/// search box's magnifier.
namespace FieldPictures {

void registerAll(PictureRegistry& registry);

} // namespace FieldPictures
