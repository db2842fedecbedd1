#pragma once

namespace bench {

/// Without a graphics card the driver rasterises on the processor, which would drown our own work. So the engine's
/// draw and clear calls stop short of the driver unless this is switched on. Uploads and state changes always reach it.
void setRasterising(bool rasterises);
bool isRasterising();

}  // namespace bench
