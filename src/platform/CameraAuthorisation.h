#pragma once

/// Whether iOS lets the app show its camera screen.
enum class CameraAuthorisation { Authorised, NotDetermined, ShouldExplain, Denied, Restricted, Unknown };
