#pragma once

#include "framework/Defer.h"
#include "platform/CameraAuthorisation.h"

#include <optional>

enum class Permission { Camera, Location, Storage };

/// The user's consent to the app's use of the device.
class Permissions
{
public:
    virtual ~Permissions() = default;

    virtual bool isGranted(Permission permission) const = 0;
    /// Asks the user; the answer comes later.
    virtual Subscription request(Permission permission, std::function<void(bool isGranted)> answer) = 0;

    /// Answers at once when the permission is granted already, and asks for it otherwise.
    Subscription ensure(Permission permission, std::function<void(bool isGranted)> answer)
    {
        if (!isGranted(permission))
            return request(permission, std::move(answer));
        answer(true);
        return {};
    }

    /// What iOS asks for its own camera screen, beside the permission. None where that screen is not supported.
    virtual std::optional<CameraAuthorisation> cameraAuthorisation() const = 0;
    virtual Subscription requestCameraAuthorisation(std::function<void(CameraAuthorisation)> answer) = 0;
};

/// A desktop asks no consent: whatever the user's account can open, the app can.
class DesktopPermissions final : public Permissions
{
public:
    bool isGranted(Permission) const override { return true; }

    Subscription request(Permission, std::function<void(bool)> answer) override
    {
        return defer([answer = std::move(answer)] { answer(true); });
    }

    std::optional<CameraAuthorisation> cameraAuthorisation() const override { return CameraAuthorisation::Authorised; }

    Subscription requestCameraAuthorisation(std::function<void(CameraAuthorisation)> answer) override
    {
        return defer([answer = std::move(answer)] { answer(CameraAuthorisation::Authorised); });
    }
};
