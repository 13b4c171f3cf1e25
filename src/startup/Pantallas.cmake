# The entry screen and its link to the exam screen, included from src/ once the ui library exists.
target_sources(talvori_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/EnlaceTFExamen.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFEntrada.cpp
)
