/*
 * Requests the storage write permission at each enable, even when it is already granted.
 */
#include "modes/Permissions.h"

#include "platform/device/RuntimePermissions.h"

void Permissions::OnEnable() {
    (void)RuntimePermissions::IsGranted(RuntimePermissions::kWriteExternalStorage);
    RuntimePermissions::Request(RuntimePermissions::kWriteExternalStorage);
}
