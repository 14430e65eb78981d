/*
 * Simulates a whole throw ahead of time in a Bullet world and records one pose per die and step.
 * SimulateThrow draws the starts from the seed, then steps a TableWorld until every die counts as
 * at rest or the snap step is reached; SnapPose lays down the dice still unsettled. One Random
 * feeds both the starts and the later knocks, so adding, dropping or reordering a draw changes the
 * throws that seeds give.
 */
#include "platform/dice/throw_simulation.hpp"

#include "platform/dice/die_numbering.hpp"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace platform::dice {

namespace {

// splitmix64: small, fast and the same on every platform (the standard distributions are not).
class Random
{
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The state only moves on by a fixed step; the mixing makes neighbouring seeds, as a roller's
    // successive throws use, give unlike numbers.
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // [0, 1)
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24); }
    float Range(float low, float high) { return low + (high - low) * Unit(); }
    // A uniformly drawn orientation (Shoemake).
    Quat Orientation()
    {
        const float u1 = Unit(), u2 = Unit() * 6.2831853f, u3 = Unit() * 6.2831853f;
        const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
        return Quat{b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)}.Normalized();
    }

  private:
    std::uint64_t state_;
};

btVector3 ToBt(Vec3 v)
{
    return {v.x, v.y, v.z};
}

Pose PoseOf(const btRigidBody& body)
{
    const btTransform& t = body.getCenterOfMassTransform();
    const btVector3& p = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return {
        {static_cast<float>(p.x()), static_cast<float>(p.y()), static_cast<float>(p.z())},
        {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())}};
}

// The table's world: a floor as large as the table (nothing holds a die beyond it), four walls and the dice.
class TableWorld
{
  public:
    explicit TableWorld(const DiceTableSettings& settings)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_)
    {
        world_.setGravity({0, -settings.gravity, 0});
        const float w = settings.tableWidth * 0.5f, d = settings.tableDepth * 0.5f, h = settings.wallHeight;
        constexpr float thick = 0.5f;
        AddStatic({w, thick, d}, {0, -thick, 0}, settings);
        // The inner face lies at the table's edge: on the default table, centre -5.5 plus 0.5 is
        // -5. The extra 2 * thick in depth carries the side walls past the front and back ones and
        // closes the corners.
        AddStatic({thick, h * 0.5f, d + 2 * thick}, {-w - thick, h * 0.5f, 0}, settings);
        AddStatic({thick, h * 0.5f, d + 2 * thick}, {w + thick, h * 0.5f, 0}, settings);
        AddStatic({w, h * 0.5f, thick}, {0, h * 0.5f, -d - thick}, settings);
        AddStatic({w, h * 0.5f, thick}, {0, h * 0.5f, d + thick}, settings);
    }
    // Members are destroyed in reverse order, bodies_ before world_, so the world must let go of
    // the bodies first or its own destructor would reach freed ones.
    ~TableWorld()
    {
        for (auto& body : bodies_) {
            world_.removeRigidBody(body.get());
        }
    }
    TableWorld(const TableWorld&) = delete;
    TableWorld& operator=(const TableWorld&) = delete;

    btRigidBody& AddDie(const DiceTableSettings& settings, const Pose& pose, Vec3 velocity, Vec3 spin)
    {
        const float half = settings.dieSize * 0.5f;
        auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(btVector3(half, half, half)));
        constexpr btScalar mass = 1;
        btVector3 inertia(0, 0, 0);
        // Bullet takes zero inertia as a body that contacts cannot turn, so without this the die
        // would not tumble.
        shape->calculateLocalInertia(mass, inertia);
        const btTransform start(
            btQuaternion(pose.orientation.x, pose.orientation.y, pose.orientation.z, pose.orientation.w),
            ToBt(pose.position));
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        info.m_startWorldTransform = start;
        info.m_friction = settings.friction;
        info.m_restitution = settings.restitution;
        info.m_rollingFriction = 0.002f;
        info.m_spinningFriction = 0.002f;
        info.m_linearDamping = 0.05f;
        info.m_angularDamping = 0.15f;
        auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        // Bullet would put a slow body to sleep, and a sleeping one would not answer a push or a
        // knock; rest is judged in SimulateThrow instead.
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setLinearVelocity(ToBt(velocity));
        body->setAngularVelocity(ToBt(spin));
        // Fast dice must not pass through a wall between two steps.
        body->setCcdMotionThreshold(half);
        body->setCcdSweptSphereRadius(half * 0.8f);
        world_.addRigidBody(body.get());
        return *body;
    }

    // With no substeps allowed, Bullet advances once by the given time instead of saving up
    // remainders, so one call matches one recorded pose.
    void Step(float seconds) { world_.stepSimulation(seconds, 0); }

  private:
    void AddStatic(Vec3 halfExtents, Vec3 centre, const DiceTableSettings& settings)
    {
        auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(ToBt(halfExtents)));
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape.get());
        info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), ToBt(centre));
        info.m_friction = settings.friction;
        info.m_restitution = settings.restitution;
        auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(info));
        world_.addRigidBody(body.get());
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    // Declared before bodies_, so that the shapes are destroyed after the bodies that point to
    // them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

bool OnTable(const DiceTableSettings& settings, Vec3 p)
{
    // A flat die has its centre half an edge up, one balanced on a corner about 0.87, one lying
    // flat on top of another die 1.5, so the height test turns the last away.
    return std::abs(p.x) < settings.tableWidth * 0.5f && std::abs(p.z) < settings.tableDepth * 0.5f && p.y > 0 &&
           p.y < settings.dieSize;
}

// How squarely a side faces up: 1 when the die lies flat.
float Flatness(const Quat& orientation)
{
    return Dot(orientation.Rotate(NormalOf(UpSide(orientation))), {0, 1, 0});
}

// The snap: the die flat on its most upward side, on the table near where it was, clear of the dice lying there.
Pose SnapPose(const DiceTableSettings& settings, const Pose& last, const std::vector<Vec3>& taken)
{
    const float s = settings.dieSize;
    const float maxX = settings.tableWidth * 0.5f - s, maxZ = settings.tableDepth * 0.5f - s;
    // Clamping needs a table at least two edges wide and deep. A die that fell off at x = 7 comes
    // back to x = 4 on the default table.
    const Vec3 near{std::clamp(last.position.x, -maxX, maxX), s * 0.5f, std::clamp(last.position.z, -maxZ, maxZ)};
    auto free = [&](Vec3 p) {
        // Flat dice cannot touch once their centres are more than 1.42 edges apart, whatever their
        // heading; 1.6 leaves a gap.
        return std::all_of(taken.begin(), taken.end(), [&](Vec3 q) { return (p - q).Length() > s * 1.6f; });
    };
    Vec3 spot = near;
    if (!free(spot)) {
        float best = 1e30f;
        // Searches a grid of half-edge spacing for the free spot nearest to the wanted one; if
        // none is free, the wanted spot stands.
        for (float x = -maxX; x <= maxX; x += s * 0.5f) {
            for (float z = -maxZ; z <= maxZ; z += s * 0.5f) {
                const Vec3 p{x, s * 0.5f, z};
                if (free(p) && (p - near).Length() < best) {
                    best = (p - near).Length();
                    spot = p;
                }
            }
        }
    }
    const Vec3 upNormal = last.orientation.Rotate(NormalOf(UpSide(last.orientation)));
    // The turn is applied last, in world space, and brings the most upward side flat on top, so
    // the die shows the side it already leaned toward.
    return {spot, (Quat::Between(upNormal, {0, 1, 0}) * last.orientation).Normalized()};
}

} // namespace

float ThrowRecord::SettleSeconds() const
{
    std::size_t last = 0;
    for (const auto& die : dice) {
        last = std::max(last, die.restStep);
    }
    return static_cast<float>(last) * step;
}

ThrowRecord SimulateThrow(const DiceTableSettings& settings, std::uint64_t seed, std::size_t diceCount,
                          std::span<const DiePush> pushes)
{
    Random random(seed);
    TableWorld world(settings);
    std::vector<btRigidBody*> bodies;
    const float s = settings.dieSize;
    for (std::size_t i = 0; i < diceCount; ++i) {
        // From the left edge of the table, side by side, toward its far side.
        const float lane = (static_cast<float>(i) - static_cast<float>(diceCount - 1) * 0.5f) * s * 1.5f;
        // Three dice of edge 1 get lanes -1.5, 0 and 1.5. Draws inside braces run left to right, a
        // fixed order that plain function arguments would not have.
        const Pose start{{-settings.tableWidth * 0.5f + s * 1.2f + random.Range(0, s * 0.5f),
                          s * random.Range(1.5f, 2.5f), lane + random.Range(-0.2f, 0.2f) * s},
                         random.Orientation()};
        const Vec3 velocity{random.Range(7, 11) * s, random.Range(-1, 2) * s, random.Range(-1.5f, 1.5f) * s};
        const Vec3 spin{random.Range(-25, 25), random.Range(-25, 25), random.Range(-25, 25)};
        bodies.push_back(&world.AddDie(settings, start, velocity, spin));
    }

    ThrowRecord record;
    record.step = settings.fixedStep;
    record.dice.resize(diceCount);
    std::vector<float> stillFor(diceCount, 0);
    std::vector<std::size_t> restAt(diceCount, 0); // pose index at which the current still spell became rest
    std::vector<bool> pushed(pushes.size(), false);
    const auto snapStep = static_cast<std::size_t>(std::ceil(settings.snapSeconds / settings.fixedStep));
    for (std::size_t i = 0; i < diceCount; ++i) {
        record.dice[i].poses.reserve(512);
        record.dice[i].poses.push_back(PoseOf(*bodies[i]));
    }

    std::size_t step = 0;
    for (; step < snapStep; ++step) {
        const float now = static_cast<float>(step) * settings.fixedStep;
        for (std::size_t k = 0; k < pushes.size(); ++k) {
            // Applied before the step, so a push at 0 seconds acts on the start. The flag makes it
            // a single knock; a push due after the loop has ended has no effect.
            if (!pushed[k] && pushes[k].die < diceCount && now >= pushes[k].atSeconds) {
                pushed[k] = true;
                bodies[pushes[k].die]->applyCentralImpulse(ToBt(pushes[k].impulse));
            }
        }
        world.Step(settings.fixedStep);
        bool allStill = true;
        for (std::size_t i = 0; i < diceCount; ++i) {
            btRigidBody& body = *bodies[i];
            const Pose pose = PoseOf(body);
            record.dice[i].poses.push_back(pose);
            const bool slow = body.getLinearVelocity().length() < settings.restLinearSpeed * s &&
                              body.getAngularVelocity().length() < settings.restAngularSpeed;
            // A push or a hit from another die can end a rest already noted, so restAt is cleared
            // along with the time.
            if (!slow || !OnTable(settings, pose.position)) {
                stillFor[i] = 0;
                restAt[i] = 0;
                allStill = false;
                continue;
            }
            stillFor[i] += settings.fixedStep;
            // 0.985 is the cosine of about 10 degrees: a die tilted further than that counts as
            // leaning.
            if (stillFor[i] >= settings.restSeconds && Flatness(pose.orientation) < 0.985f) {
                // Leaning on a wall or on another die: a little knock, as a player would give the table.
                body.applyCentralImpulse({0, 1.5f * s, 0});
                body.applyTorqueImpulse({random.Range(-0.1f, 0.1f), 0, random.Range(-0.1f, 0.1f)});
                stillFor[i] = 0;
                restAt[i] = 0;
            }
            if (stillFor[i] < settings.restSeconds) {
                allStill = false;
            } else if (restAt[i] == 0) {
                // Pose 0 is the start, so the pose recorded in this step has index step + 1, and 0
                // stays free to mean not at rest.
                restAt[i] = step + 1;
            }
        }
        if (allStill) {
            // The break skips the loop's own increment; without this, step would fall one short of
            // the last pose's index.
            ++step;
            break;
        }
    }

    std::vector<Vec3> taken;
    // Dice at rest claim their spots first; a snapped die then looks for a place clear of them and
    // of the dice snapped before it.
    for (std::size_t i = 0; i < diceCount; ++i) {
        DieTrack& track = record.dice[i];
        if (restAt[i] != 0) {
            track.rest = track.poses.back();
            track.restStep = restAt[i];
            taken.push_back(track.rest.position);
        }
    }
    for (std::size_t i = 0; i < diceCount; ++i) {
        DieTrack& track = record.dice[i];
        if (restAt[i] == 0) {
            track.snapped = true;
            // The loop breaks early only when every die rests, so an unsettled die means that step
            // has reached snapStep, the index of the last pose.
            track.restStep = step;
            track.rest = SnapPose(settings, track.poses.back(), taken);
            taken.push_back(track.rest.position);
        }
    }
    return record;
}

} // namespace platform::dice
