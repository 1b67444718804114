#pragma once

class ValidateLogin;

/// The account service's exchanges with the document server. Every exchange first fetches a one-time value
/// and an RSA public key ("getAuthKeyX.do") and sends the password only inside the cipher text built from
/// them; the addresses that carry it are never logged.
namespace AccountExchange {

/// Installs the sign-in, sign-up and sign-out exchanges on the service.
void install(ValidateLogin& account);

} // namespace AccountExchange
