// Where the program's pictures are among its compiled-in resources.
#pragma once

namespace resources {

// The Generate button: a stamp with a lightning bolt, 32 × 28.
inline constexpr char GeneratePicture[] = ":/pictures/generate.png";
// The Order button: two arrows around a circle, 36 × 34.
inline constexpr char OrderPicture[] = ":/pictures/order.png";
// The About window's "ОК" button: a disc with a tick, 37 × 36.
inline constexpr char OkPicture[] = ":/pictures/ok.png";
// The About window's picture, 250 × 269.
inline constexpr char AboutPicture[] = ":/pictures/about.png";

}  // namespace resources
