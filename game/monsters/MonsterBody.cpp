/*
 * Describes the rig's joint tree twice, as parent links and as object paths. The two must agree:
 * cutting the last name off a joint's path gives its parent's path. Jaw, for example, goes up
 * through Head and Upper to Root, which matches "Rig/Root/Upper/Head/Jaw".
 */
#include "game/monsters/MonsterBody.h"

MonsterBody::Joint MonsterBody::Parent(Joint joint) {
    switch (joint) {
        // Root is its own parent, so a walk up the tree has to stop at Root and not wait for an
        // empty result.
        case Joint::Root:
        case Joint::Upper:
        case Joint::LegL:
        case Joint::LegR:
            return Joint::Root;
        case Joint::Head:
        case Joint::ArmL:
        case Joint::ArmR:
        case Joint::ArmL2:
        case Joint::ArmR2:
            return Joint::Upper;
        case Joint::Jaw:
            return Joint::Head;
        case Joint::ShinL:
            return Joint::LegL;
        case Joint::ShinR:
            return Joint::LegR;
    }
    // Reached only by a value outside the enum.
    return Joint::Root;
}

const char* MonsterBody::Path(Joint joint) {
    switch (joint) {
        case Joint::Root:
            return "Rig/Root";
        case Joint::Upper:
            return "Rig/Root/Upper";
        case Joint::Head:
            return "Rig/Root/Upper/Head";
        case Joint::Jaw:
            return "Rig/Root/Upper/Head/Jaw";
        case Joint::ArmL:
            return "Rig/Root/Upper/ArmL";
        case Joint::ArmR:
            return "Rig/Root/Upper/ArmR";
        case Joint::ArmL2:
            return "Rig/Root/Upper/ArmL2";
        case Joint::ArmR2:
            return "Rig/Root/Upper/ArmR2";
        case Joint::LegL:
            return "Rig/Root/LegL";
        case Joint::LegR:
            return "Rig/Root/LegR";
        case Joint::ShinL:
            // Both knee objects are called "Shin"; only the leg before it tells left from right,
            // so the last name alone does not identify a joint.
            return "Rig/Root/LegL/Shin";
        case Joint::ShinR:
            return "Rig/Root/LegR/Shin";
    }
    return "Rig/Root";
}
