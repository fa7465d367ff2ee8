#include "platform/camera/CaptureError.h"

NSError captureError(CaptureError kind) {
    const int code = static_cast<int>(kind);
    switch (kind) {
    case CaptureError::NoCamera:
        return {"There is no camera to take pictures with.", code};
    case CaptureError::Disconnected:
        return {"The camera was disconnected.", code};
    case CaptureError::Timeout:
        break;
    }
    return {"The camera sent no picture in time.", code};
}
