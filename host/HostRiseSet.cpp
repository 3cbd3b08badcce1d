// The host's rising/setting dialog. For now it opens nothing.
#include "plugin/HostExports.h"

BSC_HOST_API void BSC_STDCALL ShowRiseSettDialog(double altitudeDegrees, double riseSetValue,
                                                 RiseSetPositionCallbackFn callback) {}
