set(IH_FILES rect_transform.cpp canvas.cpp graphic.cpp button.cpp text_measurer.cpp ui_system.cpp
    ui_elements.cpp)
