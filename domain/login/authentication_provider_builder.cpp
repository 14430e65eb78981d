/*
 * Assembles the table from which Authenticator picks a provider by account type. Each entry joins
 * an object that obtains the account with one that turns it into a login request. A type left out
 * of the table cannot sign in: RegisterAsync logs an error for it and LoginAsync ends with a false
 * result.
 */
#include "domain/login/authentication_provider_builder.hpp"

#include "domain/login/firebase_register_provider.hpp"

namespace domain {

using contract::AccountType;

std::optional<ProviderTable> AuthenticationProviderBuilder::Build()
{
    // Both pointers are dereferenced below, so a null one ends the build here. Authenticator's
    // constructor turns the empty result into std::invalid_argument.
    if (services_.Commands == nullptr || services_.Scheduler == nullptr) {
        return std::nullopt;
    }
    auto& s = services_;
    // Takes ownership of both providers and moves them into one AuthenticationProvider. Capturing
    // by reference works because the lambda is used only inside Build.
    auto pair = [&](std::unique_ptr<IRegisterProvider> registerProvider,
                    std::unique_ptr<ILoginRequestProvider> requestProvider) {
        return std::make_shared<AuthenticationProvider>(*s.Commands, std::move(registerProvider),
                                                        std::move(requestProvider));
    };
    ProviderTable table;
    // The desktop signs in to Facebook and Google through their login windows. A mobile build with the SDKs hands
    // FacebookRegisterProvider a FacebookFirebaseAndroidRegisterProvider and its FacebookSdkSetup instead, and pairs
    // GoogleId with PlayGamesRegisterProvider and PlayGamesLoginRequestProvider.
    table[AccountType::Facebook] =
        pair(std::make_unique<FacebookRegisterProvider>(
                 std::make_unique<FacebookFirebaseUniversalRegisterProvider>(s.Sessions, s.Console, *s.Scheduler)),
             std::make_unique<FacebookLoginRequestProvider>(s.Device));
    // Email and Guest work on the Identity member of the sessions and take no scheduler, unlike
    // the other three entries.
    table[AccountType::Email] =
        pair(std::make_unique<EmailAnonymousFirebaseRegisterProvider>(s.Sessions->Identity, s.Console, s.Emails),
             std::make_unique<EmailLoginRequestProvider>(s.Device, s.Emails));
    table[AccountType::Guest] =
        pair(std::make_unique<AnonymousFirebaseRegisterProvider>(s.Sessions->Identity, s.Console),
             std::make_unique<GuestLoginRequestProvider>(s.Device));
    table[AccountType::GoogleId] = pair(std::make_unique<GmailRegisterProvider>(s.Sessions, s.Console, *s.Scheduler),
                                        std::make_unique<GmailLoginRequestProvider>(s.Device));
    table[AccountType::Firebase] = pair(std::make_unique<FirebaseAuthProvider>(s.Sessions, s.Console, *s.Scheduler),
                                        std::make_unique<FirebaseAuthLoginRequestProvider>(s.Device));
    return table;
}

} // namespace domain
