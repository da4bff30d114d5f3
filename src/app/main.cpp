// Until the main window exists the program prints the report of one calculation with the
// first-run choices: a Gross fee of 1000, commission 15 %, agent VAT registered at 17.5 %.
#include <exception>
#include <iostream>

#include "Calculation.h"
#include "Report.h"

int main() {
    CalculationInputs inputs;
    inputs.Fee = 1000;
    inputs.CalculationType = ctGross;
    inputs.CommissionRate = 15;
    inputs.ArtisteVatRegistered = false;
    inputs.ArtisteVatRate = 17.5L;
    inputs.AgentVatRegistered = true;
    inputs.AgentVatRate = 17.5L;
    try {
        for (const auto& line : GetReportLines(inputs, CalculateFees(inputs)))
            std::cout << line << '\n';
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
