set(IH_FILES pose.cpp box_queries.cpp collider.cpp rigidbody.cpp wheel_collider.cpp wheel_solver.cpp
    physics_world.cpp physics_sync.cpp physics_contacts.cpp physics_queries.cpp
    physics_sleep.cpp)
