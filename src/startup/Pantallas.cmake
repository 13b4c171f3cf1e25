# The entry screen, included from src/ once the ui library exists.
target_sources(talvori_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/TFEntrada.cpp)
# Its link to the exam screen, built once the exam screen is part of the program.
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../examscreen/TFExamen.h)
    target_sources(talvori_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/EnlaceTFExamen.cpp)
endif()
