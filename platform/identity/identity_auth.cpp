/*
 * Gives the desktop a local identity without contacting a service. The user lives in user_ and,
 * when storage is attached, its id is also kept there; CurrentUser joins the two by reloading the
 * id when memory is empty. Sign-in, token requests and the user query all go through CurrentUser,
 * and every callback runs before its method returns.
 */
#include "platform/identity/identity_auth.hpp"

#include <sys/random.h>

#include <stdexcept>

namespace platform::identity {

namespace {

std::shared_ptr<IdentityUser> AnonymousUser(std::string userId)
{
    auto user = std::make_shared<IdentityUser>();
    user->UserId = std::move(userId);
    user->ProviderId = "Firebase";
    return user;
}

} // namespace

std::string DesktopIdentityAuth::RandomHex(std::size_t bytes)
{
    // The kernel's CSPRNG: these become identities and tokens.
    std::vector<unsigned char> buffer(bytes);
    // getrandom may deliver fewer bytes than asked, so the loop continues from where the last call
    // stopped.
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        const auto got = getrandom(buffer.data() + filled, buffer.size() - filled, 0);
        if (got <= 0) {
            throw std::runtime_error("No random bytes for an identity");
        }
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const auto byte : buffer) {
        // High half first: byte 0xAF becomes "af", so the text is twice as long as the byte count.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

void DesktopIdentityAuth::SignInAnonymously(OnOutcome onOutcome)
{
    IdentityOutcome outcome;
    try {
        // Signing in again while signed in keeps the identity, as the service does.
        if (!CurrentUser()) {
            user_ = AnonymousUser(RandomHex(14));
            if (storage_) {
                storage_->Set(UserIdKey, user_->UserId);
            }
        }
        outcome.Result = IdentityOutcome::Kind::Succeeded;
        outcome.User = user_;
    } catch (const std::exception& error) {
        outcome = IdentityOutcome::Failure(error.what());
    }
    // Called outside the try block, so an exception thrown by the callback is not turned into a
    // second answer.
    onOutcome(std::move(outcome));
}

void DesktopIdentityAuth::SignInWithCredential(const IdentityCredential&, OnOutcome onOutcome)
{
    onOutcome(IdentityOutcome::Failure("Sign-in with a credential is not available on this device"));
}

void DesktopIdentityAuth::LinkWithCredential(const IdentityUser&, const IdentityCredential&, OnOutcome onOutcome)
{
    onOutcome(IdentityOutcome::Failure("Linking a credential is not available on this device"));
}

std::shared_ptr<IdentityUser> DesktopIdentityAuth::CurrentUser() const
{
    // Loaded on first need, which is why user_ is mutable. An empty stored id counts as no user.
    if (!user_ && storage_) {
        if (const auto stored = storage_->Get(UserIdKey); stored && !stored->empty()) {
            user_ = AnonymousUser(*stored);
        }
    }
    return user_;
}

void DesktopIdentityAuth::GetIdToken(const IdentityUser& user, bool, OnToken onToken)
{
    const auto current = CurrentUser();
    // Users are compared by id, not by pointer, so a copy of the signed-in user is accepted.
    if (!current || current->UserId != user.UserId) {
        onToken(std::nullopt, "The user is not signed in");
        return;
    }
    try {
        onToken(RandomHex(32), {});
    } catch (const std::exception& error) {
        onToken(std::nullopt, error.what());
    }
}

void DesktopIdentityAuth::SignOut()
{
    // Both copies have to go: with the id left in storage, the next CurrentUser would sign the
    // user in again.
    user_.reset();
    if (storage_) {
        storage_->Remove(UserIdKey);
    }
}

void DesktopIdentityAuth::AttachStorage(std::shared_ptr<storage::IProtectedStorage> storage)
{
    // Nothing is read yet; a stored id is picked up by the next CurrentUser call if no user is in
    // memory.
    storage_ = std::move(storage);
}

} // namespace platform::identity
