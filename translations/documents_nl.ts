<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>DealDocumentWriter</name>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee and expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withholding tax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tax is withheld from this fee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You withhold this tax from your payment to us and pay it to the tax office.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You pay us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: you pay the withholding tax to the tax office on top of the invoice total, which you pay us in full.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withholding tax to the tax office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your total cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice total, paid to us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withholding tax, paid to the tax office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artiste Statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT on the commission (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nett fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission on expenses (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT on that commission (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses due to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client withholds this tax from its payment and pays it to the tax office.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withheld by the client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fee is agreed net of tax: the client pays this tax to the tax office on top of the fee, and nothing is withheld from what is due to you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by the client to the tax office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due to you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The client&apos;s payments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paid by the client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commission and its VAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date issued</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Venue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engagement date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT on the fee (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (no withholding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT on the expenses (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: nil up to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of the fee grossed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses grossed up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of the fee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of the fee and expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day before the engagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days before the engagement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Withholding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Payable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deposit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 to 1 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1; each amount is converted on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At %1, the rate of %2; each amount is converted on its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VAT has been ignored as Agent and Artiste are both VAT registered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client Quote</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
