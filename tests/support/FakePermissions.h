/*
 * Both kinds of request settle their outcome at once but report it through defer(), so the getters
 * show the new status before the answer arrives.
 */
#pragma once

#include "platform/Permissions.h"

#include <set>

/// Everything is granted, except what a test puts into missing. A request grants it unless isRefusing.
class FakePermissions final : public Permissions
{
public:
    bool isGranted(Permission permission) const override { return !missing.contains(permission); }

    Subscription request(Permission permission, std::function<void(bool)> answer) override
    {
        // Noted even when the permission is already granted or will be refused.
        requests.push_back(permission);
        if (!isRefusing)
            missing.erase(permission);
        // The result is captured now, so a later change to missing does not alter this answer.
        return defer([answer = std::move(answer), isGranted = isGranted(permission)] { answer(isGranted); });
    }

    std::optional<CameraAuthorisation> cameraAuthorisation() const override { return authorisation; }

    Subscription requestCameraAuthorisation(std::function<void(CameraAuthorisation)> answer) override
    {
        // isRefusing alone decides, whatever the status was before.
        authorisation = isRefusing ? CameraAuthorisation::Denied : CameraAuthorisation::Authorised;
        return defer([answer = std::move(answer), status = *authorisation] { answer(status); });
    }

    std::set<Permission> missing;
    std::optional<CameraAuthorisation> authorisation = CameraAuthorisation::Authorised;
    bool isRefusing = false;
    std::vector<Permission> requests;
};
