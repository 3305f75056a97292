// The engine's state and its reset.

#include "engine/motor.h"

#include <utility>

motor_allapot motor;

void motor_torol() {
    torol();
    motor_allapot ures;
    std::swap(motor, ures);
}
