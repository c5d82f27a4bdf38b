"""Writes every stage folder under assets/stages from the stage definitions.
Run from anywhere: python3 assets/tools/make_stages.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import stages_a  # noqa: E402
import stages_b  # noqa: E402
import stages_c  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stages")

if __name__ == "__main__":
    for module in (stages_a, stages_b, stages_c):
        for make in module.STAGES:
            make().write(ROOT)
