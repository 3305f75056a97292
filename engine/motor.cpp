// The engine's state and its reset.

#include "engine/motor.h"

motor_allapot motor;

void motor_torol() {
    torol();
    motor = motor_allapot{};
}
